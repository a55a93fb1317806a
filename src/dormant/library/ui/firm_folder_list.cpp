/*
 * Runs the window that lists the firm's working folders and lets the user add, correct or remove
 * one. The window moves between three modes, and `set_mode` decides which fields can be typed in
 * and which buttons show. Changes go from the fields through `typed` to the library functions, and
 * after a successful one the grid is read from the store again. The real path of an added folder
 * is kept until the window closes, when `new_fold` hands it to the caller.
 */
#include "dormant/library/ui/firm_folder_list.h"

#include "dormant/library/firm_folders.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/family/family_store.h"

namespace qal {
namespace {

// `browsing` only shows the selected row, `new_entry` takes the details of a folder to add, and
// `correcting` edits or removes the grid's current row.
enum class Mode { browsing, new_entry, correcting };

QString address_of(const FirmFolder& row)
{
    return QStringList{row.adres_1.trimmed(), row.adres_2.trimmed(), row.adres_3.trimmed()}.join(u' ');
}

class NewFold : public ui::Dialog {
public:
    NewFold(FamilyStore& store, const Paths& paths, QString p_main, bool line_biuro)
        : Dialog("new_fold", "Foldery robocze"), store_(store), paths_(paths), p_main_(std::move(p_main))
    {
        // Selecting a row refills the fields and drops what was typed, so the mode goes back to
        // browsing; a double click loads the row in the same way but leaves it open for changes.
        grid_->on_select([this](const FirmFolder& row) {
            show(row);
            set_mode(Mode::browsing);
        });
        grid_->on_double_click([this](const FirmFolder& row) {
            show(row);
            set_mode(Mode::correcting);
        });
        grid_->setMinimumSize(760, 220);
        ui::on(folder_, ui::Gesture::click, [this] {
            // A click starts a new entry only while the field is locked; in an editable field it
            // just places the cursor.
            if (folder_->isReadOnly())
                set_mode(Mode::new_entry);
        });

        set_content(ui::column({
            ui::label("Label2", "Określ położenie nowego foldera roboczego nowej kopii programu QAL")->bold(),
            ui::grow(grid_),
            ui::row({folder_->stretchy(), browse_}),
            ui::row({ui::label("Label1", "Nazwa skrócona"), name_, ui::stretch()}),
            ui::label("Label3", "Dane adresowe (dla wersji \"biuro rachunkowe\")"),
            addresses_[0]->stretchy(),
            addresses_[1]->stretchy(),
            addresses_[2]->stretchy(),
            ui::row({ui::label("Label4", "Skoryguj opis "), save_, remove_, ui::stretch(), new_, ready_,
                     ui::button("Command3", "Koniec", [this] { accept(); })}),
        }));

        for (ui::TextField* field : {folder_, name_})
            field->read_only();
        for (ui::TextField* field : addresses_)
            field->read_only(!line_biuro);
        // Saving and removing need a row to work on, so their buttons stay hidden until a double
        // click starts correcting.
        save_->shown(false);
        remove_->shown(false);
        grid_->set_query(store_.rows(FOLD));
    }

    // Empty until a folder has been added; after several additions it holds the last one.
    const std::optional<QString>& new_root() const { return new_root_; }

private:
    void show(const FirmFolder& row)
    {
        folder_->set_value(row.folder);
        name_->set_value(row.nazwa);
        addresses_[0]->set_value(row.adres_1);
        addresses_[1]->set_value(row.adres_2);
        addresses_[2]->set_value(row.adres_3);
    }

    void set_mode(Mode mode)
    {
        const bool editable = mode != Mode::browsing;
        for (ui::TextField* field : {folder_, name_, addresses_[0], addresses_[1], addresses_[2]})
            field->read_only(!editable);
        ready_->shown(mode == Mode::new_entry);
        browse_->shown(mode == Mode::new_entry);
        save_->shown(mode == Mode::correcting);
        remove_->shown(mode == Mode::correcting);
        // The button that starts a new entry is disabled while one is already being typed.
        new_->setEnabled(mode != Mode::new_entry);
        if (mode == Mode::new_entry)
            folder_->focus();
    }

    // The record number is not filled in, as the fields do not know it; corrections take it from
    // the grid's current row.
    FirmFolder typed() const
    {
        return {.nazwa = name_->value(),
                .folder = folder_->value(),
                .adres_1 = addresses_[0]->value(),
                .adres_2 = addresses_[1]->value(),
                .adres_3 = addresses_[2]->value()};
    }

    // Leaving the folder picker without a choice clears the field.
    void browse() { folder_->set_value(ui::pick_folder("Folder roboczy").value_or(QString())); }

    void ready()
    {
        // A relative folder is resolved against `p_main_`. On a refusal the typed values stay in
        // the fields, and neither the new root nor the grid changes.
        const auto added = add_firm_folder(store_, paths_, p_main_, typed());
        if (!added)
            return refuse(added.refusal());
        new_root_ = *added;
        // The field is set to the trimmed form, so it shows the folder as the list now holds it.
        folder_->set_value(listed_folder(folder_->value()));
        grid_->set_query(store_.rows(FOLD), ui::Place::keep);
    }

    void save_changes()
    {
        const auto current = grid_->current();
        if (!current)
            return;
        // The folder in the typed values has no effect here, since a correction changes only the
        // name and address lines.
        if (const auto corrected = correct_firm_folder(store_, current->recno, typed()); !corrected)
            return refuse(corrected.refusal());
        grid_->set_query(store_.rows(FOLD), ui::Place::keep);
    }

    void remove_from_list()
    {
        const auto current = grid_->current();
        if (current && ui::ask("Operacja usunie folder z listy ale nie skasuje go z dysku. Na pewno chcesz go usunąć?",
                               "CZY NA PEWNO?!"))
            if (const auto removed = remove_firm_folder(store_, current->recno); !removed)
                return refuse(removed.refusal());
        // Also reached when there was no current row or the question was answered with no; the
        // grid is then just read again at the same place.
        grid_->set_query(store_.rows(FOLD), ui::Place::keep);
    }

    // The store and paths are held by reference and must outlive the window, which `new_fold`
    // ensures by running it to its end within the call.
    FamilyStore& store_;
    const Paths& paths_;
    const QString p_main_;
    std::optional<QString> new_root_;

    ui::Grid<FirmFolder>* grid_ = ui::grid<FirmFolder>("Grid1", {{"Nazwa skrócona", 140, &FirmFolder::nazwa},
                                                                 {"Folder roboczy", 300, &FirmFolder::folder},
                                                                 {"Adres", 300, address_of}});
    ui::TextField* folder_ = ui::text_field("pole_folder", 254);
    ui::TextField* name_ = ui::text_field("pole_nazwa", 30);
    std::array<ui::TextField*, 3> addresses_{ui::text_field("pole_nazwa1", 60), ui::text_field("pole_nazwa2", 60),
                                             ui::text_field("pole_nazwa3", 60)};
    ui::Button* browse_ = ui::button("cmd_zob", "Przeglądaj...", [this] { browse(); });
    ui::Button* ready_ = ui::button("cmd_ready", "Gotowe", [this] { ready(); });
    ui::Button* save_ = ui::button("cmd_save", "Zapisz zmiany", [this] { save_changes(); });
    ui::Button* remove_ = ui::button("cmd_del", "Usuń z listy", [this] { remove_from_list(); });
    ui::Button* new_ = ui::button("bt_nowe", "Nowe QAL", [this] { set_mode(Mode::new_entry); });
};

} // namespace

std::optional<QString> new_fold(FamilyStore& store, const Paths& paths, const QString& p_main, bool line_biuro)
{
    NewFold list(store, paths, p_main, line_biuro);
    list.run();
    return list.new_root();
}

} // namespace qal
