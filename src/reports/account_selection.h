#pragma once

#include "shell/account_mask.h"
#include "shell/tables/chart.h"

#include <QStringList>

namespace qal {

class Book;

/// Which accounts a chart printout lists. The conditions apply in the order of the members.
struct AccountSelection {
    QString skipped_types; ///< letters of `rodzaj_2`
    QString mask = no_mask;
    int deepest_level = 1;
    QStringList expanded;   ///< masks "SSS-AAAA" of accounts taken back at every level
    QStringList collapsed;  ///< masks "SSS-AAAA" whose analytic accounts are left out
    bool only_used = false; ///< leaves out accounts with no journal line on or below them
};

/// `ROB`: the selected rows of the chart, in account order.
std::vector<Konto> select_accounts(const Book& book, const AccountSelection& selection);

/// Every contractor card that belongs to an account, in account order.
std::vector<AdrKnt> contractor_cards(const Book& book);

} // namespace qal
