#pragma once

#include "bench/timing.h"
#include "shell/book.h"
#include "shell/tables/chart.h"

#include <map>

// The yardstick: `ledger`, a command-line tool that sums postings kept in a text file.

namespace qal::bench {

/// Debit less credit of every leaf account that has a balance.
using LeafBalances = std::map<Account, Amount>;

/// What `ledger bal` took and said.
struct PeerRun {
    Duration time;
    qint64 peak_kilobytes = 0;
    LeafBalances balances;
};

/// Writes the book's journal to `path` as the peer's text and runs `ledger bal` on it. No bigger program may have
/// been run before, as the system keeps one peak of memory for all.
PeerRun run_peer(const Book& book, const QString& path);

/// The same balances from the running figures of the chart.
LeafBalances leaf_balances(const Book& book);

} // namespace qal::bench
