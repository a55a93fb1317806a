/*
 * Pairs two text fields for each slot of bnk_op and bnk_oz and fills them from the settings that
 * the base class has loaded; take() brings the pairs back when the base saves.
 */
#include "exchange/bank/ui/bank_descriptions_dialog.h"

namespace qal {

BankDescriptionsDialog::BankDescriptionsDialog(const QString& year_folder, StatementKind kind)
    : BankTableDialog("bank_opisy", "Definiowanie opisów stałych", year_folder, kind)
{
    std::vector<ui::Items> rows{
        {"", "Opisy stałe, usuwane z propozycji dla QAL", "Opis wprowadzony w miejsce usuniętego"}};
    for (size_t slot = 0; slot < searched_.size(); ++slot) {
        // Slots count from 0, names and labels from 1: slot 0 becomes pole_o1 and pole_z1 beside
        // "1.".
        const QString n = QString::number(slot + 1);
        searched_[slot] = add(ui::text_field("pole_o" + n, 50));
        replacements_[slot] = add(ui::text_field("pole_z" + n, 50));
        searched_[slot]->set_value(settings().bnk_op[slot]);
        replacements_[slot]->set_value(settings().bnk_oz[slot]);
        rows.push_back({n + ".", searched_[slot], replacements_[slot]});
    }
    lay_out(rows);
}

void BankDescriptionsDialog::take(BankSettings& settings) const
{
    // Goes by slot, so a cleared pair stays in its place as empty text and the pairs after it
    // don't move up.
    for (size_t slot = 0; slot < searched_.size(); ++slot) {
        settings.bnk_op[slot] = searched_[slot]->value();
        settings.bnk_oz[slot] = replacements_[slot]->value();
    }
}

} // namespace qal
