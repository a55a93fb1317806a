#pragma once

#include "ledger/accounts.h"
#include "platform/print/report.h"
#include "reports/trial_balance.h"
#include "reports/yearly_statement.h"

namespace qal {

/// How the chart printouts head their pages and name their accounts.
struct ChartStyle {
    print::Letterhead letterhead;
    int deepest_level = 1;
    Measure measure = Measure::money;
    AccountCaption labels;
};

/// The chart of accounts; with `cards`, each account's address too.
print::Report drk_plkont(const ChartStyle& style, const std::vector<Konto>& accounts,
                         const std::optional<std::vector<AdrKnt>>& cards);

/// The trial balance.
print::Report drk_salobr(const ChartStyle& style, Month month, const TrialBalance& balance);

/// Six months of a yearly statement, from `first_month` on.
print::Report drk_so_rok(const ChartStyle& style, const YearlyStatement& statement, int first_month);

} // namespace qal
