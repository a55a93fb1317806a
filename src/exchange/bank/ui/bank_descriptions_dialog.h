#pragma once

#include "exchange/bank/ui/bank_table_dialog.h"

#include <array>

namespace qal {

/// "opisy": the kind's twenty fixed descriptions, taken out of the proposals, each with what comes in its place.
class BankDescriptionsDialog : public BankTableDialog {
public:
    BankDescriptionsDialog(const QString& year_folder, StatementKind kind);

private:
    void take(BankSettings& settings) const override;

    std::array<ui::TextField*, 20> searched_{};
    std::array<ui::TextField*, 20> replacements_{};
};

} // namespace qal
