/*
 * Loads a kind's settings and runs the cycle of opening, editing and saving them for the dialogs
 * built on it. A derived constructor registers its fields with add() and then calls lay_out(),
 * which closes them all.
 */
#include "exchange/bank/ui/bank_table_dialog.h"

namespace qal {

BankTableDialog::BankTableDialog(const QString& name, const QString& caption, const QString& year_folder,
                                 StatementKind kind)
    : Dialog(name, caption), year_folder_(year_folder), kind_(kind), settings_(load_bank_settings(year_folder, kind)),
      edit_(ui::button("bt_edit", "Edytuj", [this] { start_editing(); })),
      save_(ui::button("bt_save", "Zapisz", [this] { save(); })),
      cancel_(ui::button("bt_cancel", "Rezygnacja", [this] { reject(); }))
{
}

void BankTableDialog::lay_out(const std::vector<ui::Items>& rows)
{
    set_content(ui::column({ui::table(rows), ui::row({edit_, save_, ui::stretch(), cancel_})}));
    set_editing(false);
}

ui::MaskedField* BankTableDialog::add(ui::MaskedField* field)
{
    // Each kind of field is closed in its own way, so a function per field hides the difference
    // from set_editing().
    openers_.push_back([field](bool on) { field->read_only(!on); });
    first_ = first_ ? first_ : field;
    return field;
}

ui::TextField* BankTableDialog::add(ui::TextField* field)
{
    openers_.push_back([field](bool on) { field->read_only(!on); });
    first_ = first_ ? first_ : field;
    return field;
}

ui::CheckBox* BankTableDialog::add(ui::CheckBox* box)
{
    // A check box never becomes first_, so a table needs at least one text or masked field for
    // start_editing() to focus.
    openers_.push_back([box](bool on) { box->enabled(on); });
    return box;
}

void BankTableDialog::set_editing(bool on)
{
    for (const auto& open : openers_)
        open(on);
    edit_->enabled(!on);
    save_->enabled(on);
}

void BankTableDialog::start_editing()
{
    set_editing(true);
    focus(first_->objectName());
}

void BankTableDialog::save()
{
    // Overwrites only the members that the table shows; the others are saved as they were loaded.
    take(settings_);
    save_bank_settings(year_folder_, kind_, settings_);
    set_editing(false);
    edit_->focus();
}

} // namespace qal
