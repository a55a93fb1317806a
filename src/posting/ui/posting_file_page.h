#pragma once

#include "platform/ui/kit.h"
#include "posting/post_file.h"
#include "posting/posting_file.h"
#include "posting/posting_folders.h"
#include "posting/ui/posting_file_columns.h"
#include "posting/ui/station_slots.h"
#include "posting/ui/station_work.h"

namespace qal {

class FileLineEditor;

/// "Pliki z dekretami": the page of a station window on which posting files are reviewed, corrected and posted.
class PostingFilePage : public ui::Page {
public:
    PostingFilePage(const StationWork& work, const StationSlots& plugs);

    /// Whether the lines have changes that the file lacks.
    bool has_pending_changes() const { return file_ && file_->glob_pop(); }
    /// Before the window closes: asks whether to save the pending changes or, when `may_stay`, to stay. False to stay.
    bool leave(bool may_stay);

private:
    void handle_grids();
    void handle_editor();
    ui::Item folder_bar();
    ui::Item posting_bar();
    ui::Item line_bar();

    // Folders and files
    void show_folder_buttons();
    void edit_folders();
    /// Opens the folder of this number, or none for 0, and reads its first file.
    void p_deks_rob(int number);
    void choose_file(const FileEntry& entry);
    void delete_file(const FileEntry& entry);
    void close_file();
    /// Reads a file and shows its first document.
    void p_czyt_dk_plik(const QString& path);

    // Documents and lines
    void show_documents(FileView view);
    /// Makes a document the current one, unless the list has lost it: then the one that the list stands on.
    void go_to_document(const DocumentKey& wanted);
    /// Saves pending changes, then goes to a document, checks it and shows its lines.
    void p_czyt_dk_deks(const DocumentKey& document);
    /// Shows the current document's lines, standing on the line of this number when it is among them.
    void show_lines(RecordNo current = 0);
    /// Shows the totals of the current document and whether there is anything to save.
    void pole_sum();
    /// Marks the grid that the user works in.
    void pole_grid(const QWidget* active);

    // Changes
    void change_header(const DocumentKey& from, const DocumentKey& to);
    void change_current_line(const std::function<void(const Dekret&)>& change);
    /// Writes the file back.
    void p_zap_dplik();
    /// Checks all lines again and rebuilds the list of documents.
    void p_ref_dk23();
    void save_on_request();

    // Posting
    /// Asks about lines of another date, about a storno and about an earlier posting of the same content; the
    /// posting that the user agreed to, or none.
    std::optional<FilePosting> pole_test();
    void post();
    void make_register_entry();

    PostingFormat format() const;
    RecordNo current_line_number() const;

    const StationWork work_;
    StationSlots plugs_;
    int pole_num_ = 0;
    std::optional<PostingFile> file_;
    DocumentKey document_;

    std::array<ui::Button*, PostingFolders::capacity> folder_buttons_{};
    ui::Button* import_ = nullptr;
    ui::CheckBox* packages_ = ui::check_box("ch_qv", "pliki cQAL", true);
    ui::TextField* folder_name_ = ui::text_field("pole_nazwa", 20)->read_only();
    ui::TextField* folder_ = ui::text_field("pole_folder", 250)->stretchy()->read_only();
    ui::TextField* file_name_ = ui::text_field("pole_plik", 24)->read_only();

    ui::Grid<FileEntry>* files_ = ui::grid("grid_dk1", file_columns());
    ui::Grid<FileDocument>* documents_ = ui::grid("grid_dk2", file_document_columns(FileView::as_read));
    ui::Grid<Dekret>* lines_ = ui::grid<Dekret>("grid_dk3");

    ui::Button* post_ = ui::button("bt_ks", "Zaksięguj pod datą:", [this] { post(); })->bold();
    ui::DateField* date_ = ui::date_field("pole_data");
    ui::CheckBox* storno_ = ui::check_box("ch_storno", "zaksięguj z minusem, jako storno");
    ui::TextField* file_debit_ = ui::text_field("obr_WN", 18)->chars_wide(16)->read_only();
    ui::TextField* file_credit_ = ui::text_field("obr_MA", 18)->chars_wide(16)->read_only();

    ui::Button* add_ = ui::button("bt_add", "dodaj");
    ui::Button* remove_ = ui::button("bt_del", "usuń");
    ui::Button* split_ = ui::button("bt_roz", "rozpisz");
    ui::Button* save_ = ui::button("bt_zap", "zapisz po zmianach", [this] { save_on_request(); });
    ui::Button* print_ = ui::button("bt_dr", "Drukuj PK");
    ui::Label* debit_ = ui::label("lab_wn")->bold()->chars_wide(14)->right_aligned();
    ui::Label* credit_ = ui::label("lab_ma")->bold()->chars_wide(14)->right_aligned();
    FileLineEditor* editor_;
};

} // namespace qal
