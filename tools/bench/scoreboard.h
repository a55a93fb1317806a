#pragma once

#include "bench/algorithms.h"
#include "bench/peer.h"

#include <string>
#include <vector>

namespace qal::bench {

/// Prints the table row by row and remembers whether any fell short.
class Scoreboard {
public:
    /// Prints the peer's figures and the head of the table.
    explicit Scoreboard(PeerRun peer);

    /// A row that must be so many times faster than `ledger bal`.
    void faster(const char* work, Duration time, int factor);
    /// A row that may take at most `most` times as long as the bare work on which it stands.
    void against(const char* work, Duration time, const char* bare_work, Duration bare, double most);
    /// A figure set beside the row before, for the reader; it is held to nothing.
    void aside(const char* work, Duration time, const QString& bare_work, Duration bare);
    /// A row that may take only a little longer than on the small book.
    void as_fast(const char* work, Duration large, Duration small);
    /// A row that must end within a time.
    void within(const char* work, Duration time, Duration most);
    /// A row of work on a large and a small count of items, which may take only a little longer per item.
    void as_fast_per_item(const char* work, Duration large, qint64 large_items, Duration small, qint64 small_items);
    /// A row that may grow with its work, `growth` times the small book's, but no faster.
    void in_step(const char* work, Duration large, Duration small, double growth);
    /// A row of a peak of memory that must stay under so many megabytes.
    void memory_under(const char* work, qint64 kilobytes, qint64 most_megabytes);
    /// The row of this process's peak of memory so far, which must stay under a tenth of the peer's, or, when the
    /// program at rest already holds more, each row's rise above that. Below it the work that rose highest: from what
    /// the program held at rest before it, how much SQLite took and how much the rest, which is our own and Qt's.
    void peak_memory(const char* work);
    /// A row of how often a piece of work opened each year's book: the open one, first, not again, the others once.
    void opened_once(const char* work, const std::vector<BookOpenings>& openings);
    /// The row that compares our balances with the peer's.
    void balances(const LeafBalances& ours);
    /// Starts the memory of the next row afresh, from what the program holds at rest: some work is called here past
    /// the windows, whose wait line gives back what long work freed, and what the bench made for it stays out.
    void start_spell();

    bool all_ok() const { return all_ok_; }

private:
    /// The memory of the work done since the previous row, which the next row names.
    struct Spell {
        std::string work;
        qint64 rest_kilobytes; ///< resident when it began
        qint64 peak_kilobytes; ///< resident at its highest
        qint64 store_at_rest;  ///< SQLite's bytes when it began
        qint64 store_peak;     ///< SQLite's bytes at their highest
    };

    /// Ends the spell of the row just printed.
    void end_spell(const char* work);
    void row(const char* work, const QString& figure, const QString& ratio, const QString& target, bool ok);

    const PeerRun peer_;
    bool all_ok_ = true;
    std::vector<Spell> spells_;
    qint64 rest_kilobytes_ = 0;
    qint64 store_at_rest_ = 0;
};

} // namespace qal::bench
