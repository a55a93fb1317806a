#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "reports/ui/open_algorithm.h"

#include <functional>
#include <vector>

namespace qal {

/// The algorithm files of the shared folder: the folder itself, the list of its files, the loaded file's title and
/// stem, and the making and deleting of files. Choosing a file loads it into the open algorithm.
class AlgorithmFilesPanel {
public:
    /// What the rest of the page does when the files change under it.
    struct Events {
        std::function<void()> loaded;           ///< another file is open; its rows may be missing
        std::function<void(bool empty)> listed; ///< the folder was read anew, and may hold no file at all
    };

    AlgorithmFilesPanel(OpenAlgorithm& algorithm, const AlgorithmRight& right, AlgorithmFolder& settings,
                        const Book& book, Events events);

    /// The line of the folder, across the page.
    ui::Item folder_line() const;
    /// The list of files with the loaded one's title and stem.
    ui::Item list() const;

    /// Reads the folder and loads its first file (`pole_init`).
    void start();
    /// Enables or disables the buttons that make a file and delete it.
    void allow_files(bool allowed);
    /// Enables or disables the buttons that rename the loaded file.
    void allow_naming(bool allowed);
    /// Whether the title or the stem is being typed.
    bool naming() const;

private:
    void ref_lista();
    void show_list();
    void pole_pok(const QString& stem);
    void change_folder();
    void change_title();
    void change_stem();
    void new_file();
    void delete_file();
    void switch_order();

    OpenAlgorithm& algorithm_;
    const AlgorithmRight& right_;
    AlgorithmFolder& settings_;
    const Book& book_;
    Events events_;
    bool by_title_ = true;
    bool initialised_ = false;
    std::vector<ListedAlgorithm> listed_;

    ui::TextField* folder_ = ui::text_field("pole_folder", 150)->read_only()->stretchy();
    ui::Button* folder_button_ = ui::button("Command1", "zmień");
    ui::Grid<ListedAlgorithm>* files_ = ui::grid<ListedAlgorithm>("Grid2");
    ui::Button* order_ = ui::button("Command2", "<<>>");
    ui::TextField* title_field_ = ui::text_field("pole_tytul", 60)->read_only()->stretchy();
    ui::Button* title_button_ = ui::button("Command4", "zmień");
    ui::TextField* stem_field_ = ui::text_field("pole_plik", 8)->read_only();
    ui::Button* stem_button_ = ui::button("bt_zap_pl", "zmień");
    ui::Button* new_file_ = ui::button("bt_new_alg", "Nowy plik");
    ui::Button* delete_file_ = ui::button("bt_del", "Usuń plik");
};

} // namespace qal
