/*
 * Builds a table of ten numbered rows from the settings and, in take, copies the fields back into
 * the settings it is given. A row's four values share one slot in both directions, which is what
 * keeps an account with its ledger account, symbol and mark.
 */
#include "exchange/bank/ui/bank_accounts_dialog.h"

namespace qal {

BankAccountsDialog::BankAccountsDialog(const QString& year_folder, StatementKind kind)
    : BankTableDialog("bank_konta", "Definiowanie kont bankowych i symboli dokumentów", year_folder, kind)
{
    std::vector<ui::Items> rows{{"", "Konto bankowe", "Konto księgi", "Symbol dokumentu", "Zaznacz pomijane"}};
    for (size_t slot = 0; slot < banks_.size(); ++slot) {
        // Field names and captions count from 1, the arrays from 0: slot 0 is "pole_b1".
        const QString n = QString::number(slot + 1);
        banks_[slot] = add(ui::masked_field("pole_b" + n, "99 9999 9999 9999 9999 9999 9999"));
        accounts_[slot] = add(ui::masked_field("pole_k" + n, account_mask));
        symbols_[slot] = add(ui::masked_field("pole_s" + n, "!!"));
        skipped_[slot] = add(ui::check_box("pole_z" + n, " - " + n));
        banks_[slot]->set_value(settings().bnk_b[slot]);
        accounts_[slot]->set_value(settings().bnk_k[slot]);
        symbols_[slot]->set_value(settings().bnk_s[slot]);
        // Only 1 ticks the box; take writes back 1 or 0.
        skipped_[slot]->set_value(settings().bnk_z[slot] == 1);
        rows.push_back({n + ".", banks_[slot], accounts_[slot], symbols_[slot], skipped_[slot]});
    }
    lay_out(rows);
}

void BankAccountsDialog::take(BankSettings& settings) const
{
    for (size_t slot = 0; slot < banks_.size(); ++slot) {
        settings.bnk_b[slot] = banks_[slot]->value();
        settings.bnk_k[slot] = accounts_[slot]->value();
        settings.bnk_s[slot] = symbols_[slot]->value();
        settings.bnk_z[slot] = skipped_[slot]->value() ? 1 : 0;
    }
}

} // namespace qal
