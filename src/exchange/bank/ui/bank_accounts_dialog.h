#pragma once

#include "exchange/bank/ui/bank_table_dialog.h"

#include <array>

namespace qal {

/// "lista kont bank.": the kind's own bank accounts, each with its ledger account, the symbol of its documents and
/// whether its statements are skipped.
class BankAccountsDialog : public BankTableDialog {
public:
    BankAccountsDialog(const QString& year_folder, StatementKind kind);

private:
    void take(BankSettings& settings) const override;

    std::array<ui::MaskedField*, 10> banks_{};
    std::array<ui::MaskedField*, 10> accounts_{};
    std::array<ui::MaskedField*, 10> symbols_{};
    std::array<ui::CheckBox*, 10> skipped_{};
};

} // namespace qal
