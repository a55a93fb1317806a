/*
 * Shows one of three tables of a bank statement kind's settings and lets the user change it. The
 * constructor loads the whole settings, builds the fields of the chosen table and locks them.
 * Editing unlocks them, and saving copies them back into the settings and writes the lot to file.
 * The link between a field and its setting is only its place in the field lists, so the order in
 * which the constructor creates fields and the index arithmetic in save() must change together.
 */
#include "exchange/ui/bank_window.h"

namespace qal {
namespace {

constexpr auto account_mask = "999-!!!!-!!!!!!";

/// The dialogs of a kind's tables: all is read-only until "Edytuj", and "Zapisz" writes the whole family, as it
/// stands in memory, to the kind's file.
class BankTableDialog : public ui::Dialog {
public:
    // Builds one row of fields per slot and fills it from the settings just loaded. The dialog
    // starts locked, so a table can be looked at without the risk of changing it.
    BankTableDialog(const QString& year_folder, StatementKind kind, BankTable table)
        : Dialog(name_of(table), caption_of(table)), year_folder_(year_folder), kind_(kind), table_(table),
          settings_(load_bank_settings(year_folder, kind)),
          edit_(ui::button("bt_edit", "Edytuj", [this] { start_editing(); })),
          save_(ui::button("bt_save", "Zapisz", [this] { save(); })),
          cancel_(ui::button("bt_cancel", "Rezygnacja", [this] { reject(); }))
    {
        std::vector<ui::Items> rows;
        switch (table) {
        case BankTable::accounts:
            rows.push_back({"", "Konto bankowe", "Konto księgi", "Symbol dokumentu", "Zaznacz pomijane"});
            for (size_t slot = 0; slot < 10; ++slot) {
                const QString n = QString::number(slot + 1);
                // Three masked fields are registered per slot in the order bank, account, symbol.
                // Slot 2 therefore takes places 6, 7 and 8 of masks_, which is where save() looks
                // for them.
                auto* bank = add(ui::masked_field("pole_b" + n, "99 9999 9999 9999 9999 9999 9999"));
                auto* account = add(ui::masked_field("pole_k" + n, account_mask));
                auto* symbol = add(ui::masked_field("pole_s" + n, "!!"));
                auto* skipped = ui::check_box("pole_z" + n, " - " + n);
                // The tick box is no masked field, so it goes to its own list with one entry per
                // slot.
                checks_.push_back(skipped);
                bank->set_value(settings_.bnk_b[slot]);
                account->set_value(settings_.bnk_k[slot]);
                symbol->set_value(settings_.bnk_s[slot]);
                skipped->set_value(settings_.bnk_z[slot] == 1);
                rows.push_back({n + ".", bank, account, symbol, skipped});
            }
            break;
        case BankTable::codes:
            rows.push_back({"", "Kod operacji", "Konto księgi", "", "Kod operacji", "Konto księgi"});
            // Two columns of ten, so that the twenty codes fit the screen.
            for (size_t slot = 0; slot < 10; ++slot) {
                ui::Items row;
                // Fields are registered row by row, not code by code. Row 3 creates places 3 and
                // 13, so masks_[12] to masks_[15] hold code 3, account 3, code 13 and account 13.
                for (const size_t place : {slot, slot + 10}) {
                    const QString n = QString::number(place + 1);
                    auto* code = add(ui::masked_field("pole_b" + n, "999"));
                    auto* account = add(ui::masked_field("pole_k" + n, account_mask));
                    code->set_value(settings_.bnk_on[place]);
                    account->set_value(settings_.bnk_ok[place]);
                    row.insert(row.end(), {n + ".", code, account});
                }
                rows.push_back(std::move(row));
            }
            break;
        case BankTable::descriptions:
            rows.push_back({"", "Opisy stałe, usuwane z propozycji dla QAL", "Opis wprowadzony w miejsce usuniętego"});
            for (size_t slot = 0; slot < 20; ++slot) {
                const QString n = QString::number(slot + 1);
                auto* searched = ui::text_field("pole_o" + n, 50);
                auto* replacement = ui::text_field("pole_z" + n, 50);
                // Searched texts land on even places and replacements on odd ones: slot 4 takes
                // texts_[8] and texts_[9].
                texts_.insert(texts_.end(), {searched, replacement});
                searched->set_value(settings_.bnk_op[slot]);
                replacement->set_value(settings_.bnk_oz[slot]);
                rows.push_back({n + ".", searched, replacement});
            }
            break;
        }
        set_content(ui::column({ui::table(rows), ui::row({edit_, save_, ui::stretch(), cancel_})}));
        set_editing(false);
    }

private:
    static QString name_of(BankTable table)
    {
        return table == BankTable::accounts ? "bank_konta" : table == BankTable::codes ? "bank_kody" : "bank_opisy";
    }
    static QString caption_of(BankTable table)
    {
        return table == BankTable::accounts ? "Definiowanie kont bankowych i symboli dokumentów"
               : table == BankTable::codes  ? "Definiowanie kodów operacji"
                                            : "Definiowanie opisów stałych";
    }

    // Registers the field for locking and saving, and hands the same pointer back so that the
    // caller can fill it and lay it out.
    ui::MaskedField* add(ui::MaskedField* field)
    {
        masks_.push_back(field);
        return field;
    }

    // Edit and save are enabled in turn, never together, while the cancel button stays usable in
    // both states.
    void set_editing(bool on)
    {
        for (ui::MaskedField* field : masks_)
            field->read_only(!on);
        for (ui::TextField* field : texts_)
            field->read_only(!on);
        for (ui::CheckBox* box : checks_)
            box->enabled(on);
        edit_->enabled(!on);
        save_->enabled(on);
    }

    void start_editing()
    {
        set_editing(true);
        // Only the descriptions table has no masked fields, and it has filled texts_, so front()
        // always has an element to return.
        focus(masks_.empty() ? texts_.front()->objectName() : masks_.front()->objectName());
    }

    // Overwrites only the shown table's part of settings_; the other tables go back to the file as
    // they were when the dialog was opened. Until this runs, edits live only in the fields, so
    // cancelling drops them.
    void save()
    {
        switch (table_) {
        case BankTable::accounts:
            for (size_t slot = 0; slot < 10; ++slot) {
                settings_.bnk_b[slot] = masks_[3 * slot]->value();
                settings_.bnk_k[slot] = masks_[3 * slot + 1]->value();
                settings_.bnk_s[slot] = masks_[3 * slot + 2]->value();
                settings_.bnk_z[slot] = checks_[slot]->value() ? 1 : 0;
            }
            break;
        case BankTable::codes:
            for (size_t row = 0; row < 10; ++row)
                for (const size_t half : {0, 1}) {
                    // Undoes the two-column layout: row 3 with half 1 gives place 13, read from
                    // masks_[14] and masks_[15].
                    const size_t place = row + 10 * half;
                    settings_.bnk_on[place] = masks_[4 * row + 2 * half]->value();
                    settings_.bnk_ok[place] = masks_[4 * row + 2 * half + 1]->value();
                }
            break;
        case BankTable::descriptions:
            for (size_t slot = 0; slot < 20; ++slot) {
                settings_.bnk_op[slot] = texts_[2 * slot]->value();
                settings_.bnk_oz[slot] = texts_[2 * slot + 1]->value();
            }
            break;
        }
        save_bank_settings(year_folder_, kind_, settings_);
        // The dialog stays open and locks again, so a further change needs another press of the
        // edit button.
        set_editing(false);
        edit_->focus();
    }

    QString year_folder_;
    StatementKind kind_;
    BankTable table_;
    BankSettings settings_;
    // Plain pointers in creation order. Each list stays empty when the chosen table has no fields
    // of its type.
    std::vector<ui::MaskedField*> masks_;
    std::vector<ui::TextField*> texts_;
    std::vector<ui::CheckBox*> checks_;
    ui::Button* edit_;
    ui::Button* save_;
    ui::Button* cancel_;
};

} // namespace

// Does not report whether anything was saved, so a caller that holds its own copy of the settings
// has to load them again.
void edit_bank_table(const QString& year_folder, StatementKind kind, BankTable table)
{
    BankTableDialog dialog(year_folder, kind, table);
    dialog.run();
}

} // namespace qal
