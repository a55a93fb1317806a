/*
 * Lays out twenty pairs of code and account from the settings, and take copies them back. Each
 * pair keeps its place in the settings' arrays, whichever half of the screen it is shown on.
 */
#include "exchange/bank/ui/bank_codes_dialog.h"

namespace qal {

BankCodesDialog::BankCodesDialog(const QString& year_folder, StatementKind kind)
    : BankTableDialog("bank_kody", "Definiowanie kodów operacji", year_folder, kind)
{
    std::vector<ui::Items> rows{{"", "Kod operacji", "Konto księgi", "", "Kod operacji", "Konto księgi"}};
    // Two columns of ten, so that the twenty codes fit the screen.
    const size_t half = codes_.size() / 2;
    for (size_t slot = 0; slot < half; ++slot) {
        ui::Items row;
        // The first row holds places 0 and 10, captioned "1." and "11.", and the last holds 9 and
        // 19, so the numbers run down each half.
        for (const size_t place : {slot, slot + half}) {
            const QString n = QString::number(place + 1);
            codes_[place] = add(ui::masked_field("pole_b" + n, "999"));
            accounts_[place] = add(ui::masked_field("pole_k" + n, account_mask));
            codes_[place]->set_value(settings().bnk_on[place]);
            accounts_[place]->set_value(settings().bnk_ok[place]);
            row.insert(row.end(), {n + ".", codes_[place], accounts_[place]});
        }
        rows.push_back(std::move(row));
    }
    lay_out(rows);
}

void BankCodesDialog::take(BankSettings& settings) const
{
    // Goes by place and not by screen row, so the layout has no say in what is stored.
    for (size_t place = 0; place < codes_.size(); ++place) {
        settings.bnk_on[place] = codes_[place]->value();
        settings.bnk_ok[place] = accounts_[place]->value();
    }
}

} // namespace qal
