/*
 * Keeps the choice of kind, the folder fields and the file grid in step with the BankStatement
 * that the rest of the window shares. The kind decides which settings are read, the settings give
 * the folder, and the folder gives the list, so a change runs through show_settings() and then
 * list(). The list ends in a call of load_, which also hears of an empty list. The folder texts
 * reach the settings only through save_folders().
 */
#include "exchange/bank/ui/bank_files.h"

#include "shell/book.h"
#include "shell/book_folder.h"

namespace qal {

BankFiles::BankFiles(const BookFolder& work, BankStatement& statement, std::function<void(const QString& name)> load)
    : work_(work), statement_(statement), load_(std::move(load)),
      kind_choice_(ui::option_group("opc_tpplk", {"MT940", "Typ - 2", "Typ - 3"}, Qt::Horizontal)),
      folder_(ui::text_field("pole_folder", 200)->read_only()),
      postings_folder_(ui::text_field("pole_folder2", 200)->read_only()),
      change_(ui::button("bt_fol", "zmień", [this] { change_folders(); })),
      save_(ui::button("bt_zap", "zapisz", [this] { save_folders(); })),
      grid_(
          ui::grid<FileEntry>("Grid1",
                              {
                                  {"Nazwa pliku", 150, &FileEntry::name},
                                  {"Rozmiar", 70, &FileEntry::size},
                                  {"Data utworz.", 75, [](const FileEntry& file) { return file.modified.date(); }},
                                  {"Godz.utworz.", 65, [](const FileEntry& file) { return file.modified.time_text(); }},
                              })),
      refresh_(ui::button("bt_fresh", "odśwież", [this] { list(BankListing::refreshed); }))
{
    grid_->on_select([this](const FileEntry& file) { load_(file.name); });
    kind_choice_->on_change([this] { change_kind(); });
    folder_->stretchy();
    postings_folder_->stretchy();
    save_->enabled(false);
}

ui::Item BankFiles::settings_layout()
{
    return ui::row({ui::group("Standard plików", kind_choice_), ui::space(),
                    ui::grow(ui::form({
                        {"Położenie foldera z plikami z banku", folder_, change_},
                        {"Dekrety zapisz w folderze", postings_folder_, save_},
                    }))});
}

ui::Item BankFiles::list_layout()
{
    return ui::group("Lista plików", ui::column({ui::grow(grid_), ui::row({refresh_, ui::stretch()})}));
}

void BankFiles::show_settings()
{
    statement_.settings = load_bank_settings(work_.book.folder(), statement_.kind);
    // Kinds are numbered from 1 and options from 0: the kind numbered 1 selects option 0, and
    // change_kind() adds the 1 back.
    kind_choice_->set_value(int(statement_.kind) - 1);
    folder_->set_value(statement_.settings.bnk_path);
    postings_folder_->set_value(statement_.settings.bnk_deks);
}

void BankFiles::change_kind()
{
    statement_.kind = StatementKind(kind_choice_->value() + 1);
    remember_statement_kind(work_.book.folder(), statement_.kind);
    // The kind must be set before this and the list read after it, because list() takes its folder
    // from the settings loaded here.
    show_settings();
    list();
}

void BankFiles::change_folders()
{
    // The fields open before the folder picker, so a user who cancels it keeps both texts and can
    // still type a path.
    save_->enabled(true);
    folder_->read_only(false);
    postings_folder_->read_only(false);
    if (const auto chosen = ui::pick_folder("Wskaż folder z danymi", statement_.folder(work_))) {
        folder_->set_value(*chosen);
        // One choice fills both fields; the focus then goes to the second, where another folder
        // can be typed for the posting files.
        postings_folder_->set_value(*chosen);
    }
    postings_folder_->focus();
}

void BankFiles::save_folders()
{
    // The texts go into the shared settings first, since these are what is saved and what list()
    // then reads the path from.
    statement_.settings.bnk_path = folder_->value();
    statement_.settings.bnk_deks = postings_folder_->value();
    save_bank_settings(work_.book.folder(), statement_.kind, statement_.settings);
    save_->enabled(false);
    folder_->read_only();
    postings_folder_->read_only();
    list();
}

void BankFiles::list(BankListing listing)
{
    // A path of blanks counts as none and gives an empty list without a look at any folder.
    files_ = statement_.settings.bnk_path.trimmed().isEmpty()
                 ? std::vector<FileEntry>{}
                 : list_bank_files(statement_.folder(work_), statement_.kind, listing);
    grid_->set_rows(files_);
    // With no files the name is a null string, so the receiver still runs and can drop the file
    // shown before.
    load_(files_.empty() ? QString() : files_.front().name);
}

void BankFiles::set_browsing(bool on)
{
    grid_->enabled(on);
    kind_choice_->enabled(on);
    refresh_->enabled(on);
    change_->enabled(on);
}

void BankFiles::show_loaded_removed()
{
    // Changes only the rows in memory. Calling list() instead would load the first file of the
    // folder in place of the one just worked on.
    for (FileEntry& file : files_)
        if (file.name == statement_.loaded)
            file.size = 0;
    // The position is taken before the rows are replaced, as it could not be asked for afterwards.
    const auto place = grid_->current_index();
    grid_->set_rows(files_, ui::Place::keep);
    if (place)
        grid_->go_to_index(*place);
}

} // namespace qal
