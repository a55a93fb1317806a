#pragma once

#include "platform/values/result.h"
#include "shell/book.h"
#include "shell/fiscal_year.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"

namespace qal {

/// An order to move the closing balances of a branch of the chart to another account.
struct BalanceTransfer {
    QString range;  ///< SSS-AAAA: a first analytic account or, with "0000", a whole synthetic one
    Account target; ///< ending in "??????", it takes its last segment from each source account
    int month = 0;  ///< of the fiscal year
};

/// The month that stands for the current balances: the one after the active month, or the active one when it ends the
/// fiscal year.
int current_balances_month(const Book& book, const FiscalYear& year);

/// The account at the head of a range; nothing when the chart has no such branch.
std::optional<Konto> range_head(const Book& book, const QString& range);

/// The balanced lines that empty each account of the range without sub-accounts and carry its balances to the target.
Result<std::vector<Dokum>> transfer_lines(const Book& book, const FiscalYear& year, const BalanceTransfer& transfer);

} // namespace qal
