#pragma once

#include "bench/timing.h"
#include "shell/book.h"

namespace qal::bench {

/// The turnover by category of the whole sample year, every line taken under its category.
Duration category_turnover_pass(const Book& book);
/// The turnover by key of the whole sample year summed by account and month, all masks unset.
Duration key_turnover_pass(const Book& book);
/// The ranking of all accounts by their debit turnover over the sample year.
Duration ranking_pass(const Book& book);
/// The year's lines read once in one transaction, with the fields that the turnovers read, and summed by account
/// and side.
Duration plain_scan_of_journal(const Book& book);

} // namespace qal::bench
