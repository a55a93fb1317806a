/*
 * Times two clean-up tools over the journal, each as the median of three runs.
 */
#include "bench/journal_tools.h"

#include "crm/options/journal_tools.h"
#include "shell/tables/journal.h"

namespace qal::bench {
namespace {

constexpr int few_runs = 3;

} // namespace

Duration removal_pass(Book& book)
{
    DateTime last;
    book.rows(ZAPISY).only(&Zapis::time_rej).for_each([&](const Zapis& line) { last = std::max(last, line.time_rej); });
    // With the last line at 14:30:00 the period runs from 14:30:01 to 14:31:00.
    const DateTime from = last.plus_seconds(1), to = last.plus_seconds(60);
    return median_of(few_runs, [&] {
        return timed([&] {
            // The count goes first and || stops at a result other than zero, so if lines did lie
            // in the period, this throws before removing them.
            if (count_lines_entered(book, from, to) != 0 || remove_lines_entered(book, from, to) != 0)
                throw std::logic_error("lines were registered after the last one");
        });
    });
}

Duration card_cleanup_pass(Book& book)
{
    return median_of(few_runs, [&] { return timed([&] { (void)remove_card_repostings(book); }); });
}

} // namespace qal::bench
