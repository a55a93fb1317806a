#pragma once

#include "bench/timing.h"
#include "shell/account.h"
#include "shell/book.h"

namespace qal::bench {

/// The account's lines in the journal.
qint64 lines_of(const Book& book, const Account& account);

/// Opens the account and pairs it as the settlements page does, once an earlier pairing has marked what was settled.
Duration pair_account(Book& book, const Account& account);

/// The ageing report of every receivable and payable account, each kind paired in one transaction. Its marks have been
/// written by a first, untimed pass.
Duration ageing_pass(Book& book);
/// The same accounts' lines read once each, in the same transaction and order, with the fields that the pass reads,
/// and summed by side.
Duration plain_scan_of_settled_accounts(const Book& book);

/// The settlements page's list of the receivables' accounts with their balances and contractors, as "Należności" fills
/// it.
Duration receivables_list(const Book& book);
/// The accounts of the receivables' synthetic accounts and their contractor cards, each read once with the columns
/// that the account list reads of them, in one transaction.
Duration plain_pass_over_receivables(const Book& book);

} // namespace qal::bench
