/*
 * Prints a row for each measurement, judges most of them against a target and gathers the verdicts
 * in `all_ok_`. Each row also ends a spell of memory: the peak since the last row is stored under
 * this row's name, and the next spell starts from what is resident then. A row must therefore
 * follow its work directly, or the memory is put down to the wrong name. `peak_memory` looks back
 * over the spells stored so far and the one still running.
 */
#include "bench/scoreboard.h"

#include "bench/memory.h"
#include "platform/store/connection.h"
#include "platform/system/memory.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace qal::bench {
namespace {

// Both comparisons that use this are inclusive: 15 ms against 10 ms still passes.
constexpr double most_growth = 1.5;
// A share of the peer's peak: if that is 500,000 KB, the limit is 50,000 KB.
constexpr double most_memory = 0.1;

QString milliseconds(Duration time)
{
    return QString::number(time.count(), 'f', 1) + " ms";
}

QString megabytes(qint64 kilobytes)
{
    // Integer division drops the fraction, so 2,047 KB is shown as 1 MB. The verdicts compare
    // kilobytes and not this text.
    return QString::number(kilobytes / 1024) + " MB";
}

void print(const char* work, const QString& figure, const QString& ratio, const QString& target, const char* verdict)
{
    std::printf("%-38s %10s  %-29s %-10s  %s\n", work, qPrintable(figure), qPrintable(ratio), qPrintable(target),
                verdict);
    // Without the flush, rows sent to a pipe or a file would wait in the buffer while the next
    // work runs.
    std::fflush(stdout);
}

} // namespace

Scoreboard::Scoreboard(PeerRun peer) : peer_(std::move(peer))
{
    start_spell();
    std::printf("ledger bal: %s, %s\n\n", qPrintable(milliseconds(peer_.time)),
                qPrintable(megabytes(peer_.peak_kilobytes)));
    print("work on the large book", "median", "ratio", "must reach", "");
}

void Scoreboard::faster(const char* work, Duration time, int factor)
{
    // Turned round against the other ratios, the peer's time over ours, so higher is better: 900
    // ms against 30 ms gives 30.
    const double ratio = peer_.time / time;
    row(work, milliseconds(time), QString("%1 x faster than ledger").arg(ratio, 6, 'f', 1),
        QString(">= %1").arg(factor), ratio >= factor);
}

void Scoreboard::as_fast(const char* work, Duration large, Duration small)
{
    const double ratio = large / small;
    row(work, milliseconds(large), QString("%1 x the small book's").arg(ratio, 6, 'f', 2),
        QString("<= %1").arg(most_growth), ratio <= most_growth);
}

void Scoreboard::against(const char* work, Duration time, const char* bare_work, Duration bare, double most)
{
    const double ratio = time / bare;
    row(work, milliseconds(time), QString("%1 x %2").arg(ratio, 6, 'f', 2).arg(bare_work), QString("<= %1").arg(most),
        ratio <= most);
}

void Scoreboard::aside(const char* work, Duration time, const QString& bare_work, Duration bare)
{
    // Printed past `row`, so no verdict is set. The spell must still be ended here, or this work's
    // memory would count towards the next row.
    print(work, milliseconds(time), QString("%1 x %2").arg(time / bare, 6, 'f', 2).arg(bare_work), "", "");
    end_spell(work);
}

void Scoreboard::within(const char* work, Duration time, Duration most)
{
    row(work, milliseconds(time), QString("%1 x the time allowed").arg(time / most, 6, 'f', 2),
        "<= " + milliseconds(most), time <= most);
}

void Scoreboard::as_fast_per_item(const char* work, Duration large, qint64 large_items, Duration small,
                                  qint64 small_items)
{
    // For example, 1,000 ms for 10,000 items is 0.1 ms each and 12 ms for 100 items is 0.12 ms
    // each, a ratio of about 0.83.
    const double ratio = (large / double(large_items)) / (small / double(small_items));
    row(work, milliseconds(large), QString("%1 x the %2 items' per item").arg(ratio, 6, 'f', 2).arg(small_items),
        QString("<= %1").arg(most_growth), ratio <= most_growth);
}

void Scoreboard::in_step(const char* work, Duration large, Duration small, double growth)
{
    const double ratio = large / small;
    // The target is shown without decimals, while the test uses `growth` unrounded.
    row(work, milliseconds(large), QString("%1 x the small book's").arg(ratio, 6, 'f', 2),
        QString("<= %1").arg(growth, 0, 'f', 0), ratio <= growth);
}

void Scoreboard::memory_under(const char* work, qint64 kilobytes, qint64 most_megabytes)
{
    const double ratio = double(kilobytes) / double(peer_.peak_kilobytes);
    // The ratio is for the reader only. The verdict is strict: a limit of 200 MB means fewer than
    // 204,800 KB.
    row(work, megabytes(kilobytes), QString("%1 x ledger's").arg(ratio, 6, 'f', 2),
        QString("< %1 MB").arg(most_megabytes), kilobytes < most_megabytes * 1024);
}

void Scoreboard::peak_memory(const char* work)
{
    qint64 peak = peak_kilobytes();
    // The process's own peak covers just the current spell, since each start resets it, so the
    // earlier peaks come from the list.
    for (const Spell& spell : spells_)
        peak = std::max(peak, spell.peak_kilobytes);
    const double ratio = double(peak) / double(peer_.peak_kilobytes);
    std::vector<Spell> highest = spells_;
    std::ranges::sort(highest, std::ranges::greater(), &Spell::peak_kilobytes);
    // When the program at rest before the highest row already holds more than a tenth of ledger's (Qt, the code,
    // SQLite's cache, the windows left open), the tenth can bound only what each row adds to that.
    const auto tenth = qint64(most_memory * double(peer_.peak_kilobytes));
    const auto rise_of = [](const Spell& spell) { return spell.peak_kilobytes - spell.rest_kilobytes; };
    const auto steepest = std::ranges::max_element(spells_, {}, rise_of);
    const qint64 rest = highest.empty() ? 0 : highest.front().rest_kilobytes;
    // Say the tenth is 100,000 KB. With 120,000 at rest and a steepest rise of 80,000, a peak of
    // 200,000 fails as a whole but passes by its rise. With 90,000 at rest, only the whole counts.
    const bool within_rise = rest > tenth && steepest != spells_.end() && rise_of(*steepest) <= tenth;
    row(work, megabytes(peak), QString("%1 x ledger's").arg(ratio, 6, 'f', 2), QString("<= %1 *").arg(most_memory),
        ratio <= most_memory || within_rise);
    if (steepest != spells_.end()) {
        std::printf("  * for the whole or, when the program at rest before the highest row holds more (here %s), for\n"
                    "    what each row adds to it: at most +%s, in \"%s\"\n",
                    qPrintable(megabytes(rest)), qPrintable(megabytes(rise_of(*steepest))), steepest->work.c_str());
    }
    highest.resize(std::min<size_t>(highest.size(), 3));
    for (const Spell& spell : highest) {
        const qint64 rise = spell.peak_kilobytes - spell.rest_kilobytes;
        // SQLite's figures are in bytes and the others in kilobytes. What is left of the rise is
        // floored at zero below, as SQLite may grow into memory that was already resident.
        const qint64 store = std::max<qint64>(spell.store_peak - spell.store_at_rest, 0) / 1024;
        std::printf("  up to \"%s\": %s at rest (SQLite %s of it), then SQLite +%s, the rest +%s\n", spell.work.c_str(),
                    qPrintable(megabytes(spell.rest_kilobytes)), qPrintable(megabytes(spell.store_at_rest / 1024)),
                    qPrintable(megabytes(store)), qPrintable(megabytes(std::max<qint64>(rise - store, 0))));
    }
    std::fflush(stdout);
}

void Scoreboard::opened_once(const char* work, const std::vector<BookOpenings>& openings)
{
    QStringList counts;
    // An empty list falls short, rather than passing for want of a wrong count.
    bool ok = !openings.empty();
    for (const BookOpenings& book : openings) {
        // The open book is told by its place, so the caller must list it first. Counts of 0, 1, 1
        // pass; 0, 1, 2 fall short.
        const bool open = &book == &openings.front();
        counts << QString("%1 %2").arg(book.year).arg(open ? QString("open+%1").arg(book.times)
                                                           : QString::number(book.times));
        ok &= book.times == (open ? 0 : 1);
    }
    row(work, QString("%1 books").arg(openings.size()), counts.join(", "), "each once", ok);
}

void Scoreboard::balances(const LeafBalances& ours)
{
    const auto equal = std::ranges::count_if(ours, [&](const auto& balance) {
        const auto theirs = peer_.balances.find(balance.first);
        return theirs != peer_.balances.end() && theirs->second == balance.second;
    });
    // The count of equal balances is only shown. The verdict compares the whole maps, so an
    // account that only ledger lists fails too.
    row("leaf balances after the rebuild", QString::number(ours.size()),
        QString("%1 of ledger's %2 equal").arg(equal, 6).arg(peer_.balances.size()), "all",
        !ours.empty() && ours == peer_.balances);
}

void Scoreboard::row(const char* work, const QString& figure, const QString& ratio, const QString& target, bool ok)
{
    print(work, figure, ratio, target, ok ? "ok" : "short");
    all_ok_ &= ok;
    end_spell(work);
}

void Scoreboard::end_spell(const char* work)
{
    // Must come before `start_spell`, which overwrites the figures at rest and resets the
    // process's peak.
    spells_.push_back({work, rest_kilobytes_, peak_kilobytes(), store_at_rest_, store_memory(false).peak});
    start_spell();
}

void Scoreboard::start_spell()
{
    // Free memory is given back before the reading, or it would count as held at rest. The peak is
    // reset last, so that it starts from that level.
    return_free_memory();
    rest_kilobytes_ = resident_kilobytes();
    store_at_rest_ = store_memory(true).now;
    forget_peak_memory();
}

} // namespace qal::bench
