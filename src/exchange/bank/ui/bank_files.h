#pragma once

#include "exchange/bank/ui/bank_statement.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"

#include <functional>

namespace qal {

struct BookFolder;

/// The kind of the bank's files, the folder where they lie and the one that their posting files go to, and the list
/// of the files. Choosing a file hands its name to `load`.
class BankFiles {
public:
    BankFiles(const BookFolder& work, BankStatement& statement, std::function<void(const QString& name)> load);

    /// The kind and the two folders, laid out as the window's first row.
    ui::Item settings_layout();
    /// "Lista plików": the files and "odśwież".
    ui::Item list_layout();

    /// Sets the grid's background, as the window's other grid has it.
    void back_colour(const QColor& colour) { grid_->back_colour(colour); }
    /// Reads the settings of the statement's kind and shows them.
    void show_settings();
    /// Lists the bank folder again and loads its first file.
    void list(BankListing listing = BankListing::shown);
    /// Lets the user choose another kind, folder or file, or not while the lines are reviewed.
    void set_browsing(bool on);
    /// Keeps the file list where it stands until the lines are unlocked.
    void hold_list() { grid_->enabled(false); }
    /// The loaded file has been deleted: it stays listed, empty, and the cursor stays on it.
    void show_loaded_removed();
    void focus() { grid_->focus(); }
    /// Where the folder of the posting files is shown.
    ui::TextField* postings_folder() const { return postings_folder_; }

private:
    void change_kind();
    void change_folders();
    void save_folders();

    const BookFolder& work_;
    BankStatement& statement_;
    std::function<void(const QString&)> load_;
    std::vector<FileEntry> files_;

    ui::OptionGroup* kind_choice_;
    ui::TextField* folder_;
    ui::TextField* postings_folder_;
    ui::Button* change_;
    ui::Button* save_;
    ui::Grid<FileEntry>* grid_;
    ui::Button* refresh_;
};

} // namespace qal
