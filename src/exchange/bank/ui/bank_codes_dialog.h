#pragma once

#include "exchange/bank/ui/bank_table_dialog.h"

#include <array>

namespace qal {

/// "typy operacji": the kind's twenty operation codes, each with the counter-account of its lines.
class BankCodesDialog : public BankTableDialog {
public:
    BankCodesDialog(const QString& year_folder, StatementKind kind);

private:
    void take(BankSettings& settings) const override;

    std::array<ui::MaskedField*, 20> codes_{};
    std::array<ui::MaskedField*, 20> accounts_{};
};

} // namespace qal
