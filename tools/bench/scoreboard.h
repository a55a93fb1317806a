#pragma once

#include "bench/peer.h"

namespace qal::bench {

/// Prints the table row by row and remembers whether any fell short.
class Scoreboard {
public:
    /// Prints the peer's figures and the head of the table.
    explicit Scoreboard(PeerRun peer);

    /// A row that must be so many times faster than `ledger bal`.
    void faster(const char* work, Duration time, int factor);
    /// A row that may take only a little longer than on the small book.
    void as_fast(const char* work, Duration large, Duration small);
    /// The row of this process's peak of memory so far.
    void peak_memory(const char* work);
    /// The row that compares our balances with the peer's.
    void balances(const LeafBalances& ours);

    bool all_ok() const { return all_ok_; }

private:
    void row(const char* work, const QString& figure, const QString& ratio, const QString& target, bool ok);

    const PeerRun peer_;
    bool all_ok_ = true;
};

} // namespace qal::bench
