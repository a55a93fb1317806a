/*
 * Times three turnover reports over the sample year and one plain grouped read of the year's lines
 * to set them against. Each figure is the middle of three runs, so a single slow first run does
 * not set it.
 */
#include "bench/turnovers.h"

#include "reports/category_turnover.h"
#include "reports/key_turnover.h"
#include "reports/ranking.h"
#include "sample_book/sample_book.h"
#include "shell/tables/journal.h"

#include <map>

namespace qal::bench {
namespace {

constexpr int few_runs = 3;
constexpr Month first{sample_year, 1};
constexpr Month last{sample_year, 12};

} // namespace

Duration category_turnover_pass(const Book& book)
{
    return median_of(few_runs, [&] {
        return timed([&] { category_turnover(book, {.first = first, .last = last, .skip_empty = false}); });
    });
}

Duration key_turnover_pass(const Book& book)
{
    const KeyChoice choice = KeyChoice::usual(first, last, last.last_day());
    // The result is dropped inside the timed work, so the time covers both building and freeing
    // it.
    return median_of(few_runs, [&] { return timed([&] { (void)key_turnover(book, choice, true); }); });
}

Duration ranking_pass(const Book& book)
{
    const RankingChoice choice{
        .mask = no_mask, .side = "WN", .first = first, .last = last, .cut = RankingChoice::Cut::all};
    return median_of(few_runs, [&] { return timed([&] { (void)ranking(book, choice); }); });
}

Duration plain_scan_of_journal(const Book& book)
{
    return median_of(few_runs, [&] {
        return timed([&] {
            const Transaction reading = book.read();
            // Made anew in each run; otherwise later runs would find the entries in place and be
            // cheaper than the first.
            std::map<std::pair<Account, Side>, Amount> sums;
            book.rows(ZAPISY)
                .where(&Zapis::rok, sample_year)
                .only(&Zapis::konto, &Zapis::rok, &Zapis::miesiac, &Zapis::strona, &Zapis::kwota, &Zapis::kat_1,
                      &Zapis::kat_2)
                .for_each([&](const Zapis& line) {
                    // The sides stay apart: a debit of 10 and a credit of 4 on one account are
                    // kept as 10 and 4, not netted to 6.
                    sums[{line.konto, line.strona}] += line.kwota;
                });
        });
    });
}

} // namespace qal::bench
