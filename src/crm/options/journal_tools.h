#pragma once

#include "shell/account.h"
#include "shell/book.h"

// Two maintenance tools of the options page that mark journal lines deleted. Neither touches the balances of the
// chart: the user rebuilds the ledger afterwards, and the rebuild can also bring a line back. Neither takes the
// posting lock, so other copies may post meanwhile.

namespace qal {

/// The live journal lines registered from `from` to `to`, both included.
qint64 count_lines_entered(const Book& book, DateTime from, DateTime to);

/// "Usuń": marks those lines deleted, in one transaction, and gives their number.
qint64 remove_lines_entered(Book& book, DateTime from, DateTime to);

/// What the clean-up of card payments did.
struct CardCleanup {
    int cleaned = 0; ///< sales documents whose card re-posting was removed
    int skipped = 0; ///< sales documents left as they were
};

/// The account to which a card payment of a sale is re-posted.
inline const Account card_account{"200-9000-000000"};

/// Removes from each sales document ("FV" or "FR") the re-posting of its card payment: its last card line on "WN"
/// and its last receivable line on "MA", where these and its last receivable line on "WN" carry one amount. A
/// document is its year, month, station and position, from its first sales line on. One transaction.
CardCleanup remove_card_repostings(Book& book);

} // namespace qal
