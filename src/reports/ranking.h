#pragma once

#include "platform/values/decimal.h"
#include "platform/values/result.h"
#include "reports/journal_walk.h"
#include "shell/account.h"

namespace qal {

class Book;

/// Which accounts the ranking takes and how far it goes.
struct RankingChoice {
    enum class Cut { all, nonzero, first }; ///< "wszystkie", "niezerowe", "pierwszych"

    QString mask;
    Side side; ///< refused unless it is one that lines are posted on
    Month first;
    Month last;
    QString symbol = DocumentFilter::any_symbol;
    Cut cut = Cut::first;
    int positions = 50;

    /// `war`: the condition in words, for the printout.
    QString condition() const;
};

/// An account's turnover and its share of all.
struct RankedAccount {
    Account konto;
    Amount kwota;
    Decimal<5> udzial; ///< in per cent; a small total of opposite signs may make it exceed 100 by far
};

/// The accounts by share, largest first, cut as chosen. Refused without a side, and when the accounts have no
/// turnover.
Result<std::vector<RankedAccount>> ranking(const Book& book, const RankingChoice& choice);

} // namespace qal
