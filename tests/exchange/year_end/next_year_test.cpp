/*
 * Takes a whole year end through the files and back: a book of 2025 is filled with documents drawn
 * from a seed, its opening balance is written to a table, and that table is posted into a new book
 * of 2026. The new book gets only the chart beforehand, so its balances and open items can come
 * from the file alone. Both books are then compared account by account.
 */
#include "exchange/year_end/opening_balance.h"
#include "exchange/year_end/random_year.h"
#include "ledger/rebuild.h"
#include "posting/post_file.h"
#include "shell/tables/chart.h"
#include "support/book_test.h"

namespace qal {
namespace {

class NextYear : public BookTest, public testing::WithParamInterface<unsigned> {};

TEST_P(NextYear, TakesOverTheBalancesAndTheOpenItemsOfTheOldOne)
{
    const RandomYear drawn(book, GetParam());
    FiscalYear year = FiscalYear::calendar(2025);
    // The drawn year inserts journal lines only, while plain balances are taken from the sums
    // stored with the accounts, so the ledger is rebuilt before the file is made.
    ASSERT_FALSE(rebuild_ledger(book, year));

    const SettlementSettings settings;
    const SettlementRules rules(settings);
    const OpeningBalanceOrder order{.specified = true, .receivables = {"201"}, .payables = {"202"}};
    const auto made = make_opening_balance(book, rules, order, root.filePath("raporty"), "BIL_OTW", "2025.12.31"_date);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->totals.wn, made->totals.ma);

    Book next = new_book(root.filePath("2026"), {2026, 1});
    for (const Konto& row : book.rows(konta).all())
        next.insert(KONTA, {.konto = row.konto, .rodzaj = row.rodzaj, .opis = row.opis});
    const auto file = PostingFile::read(root.filePath("raporty/BIL_OTW.QAL"), PostingFormat::table);
    ASSERT_TRUE(file);
    const User user{.has_user = "ANNA", .has_prac = 7};
    const auto refused = post_file(next, FiscalYear::calendar(2026), user, Clock("2026.01.02 10:00:00"_time), *file,
                                   {"2026.01.01"_date, 1});
    ASSERT_FALSE(refused) << refused->text.toStdString();

    for (const Account& leaf : drawn.leaves) {
        const Konto opened = *next.rows(konta).key(leaf).first();
        const auto [money, parallel] = RandomYear::plain_net(book, leaf);
        EXPECT_EQ((opened.bilans_wn - opened.bilans_ma).units(), money) << leaf;
        if (opened.rodzaj.has_parallel_entry()) {
            // Quantities are drawn as multiples of ten units, so the division by ten in plain_net
            // loses nothing.
            EXPECT_EQ((opened.bil_i_wn - opened.bil_i_ma).units(), parallel) << leaf;
        }
        for (const SettlementKind kind : {SettlementKind::receivables, SettlementKind::payables})
            if (rules.settles(kind, leaf)) {
                EXPECT_EQ(RandomYear::open_items(next, rules, kind, leaf),
                          RandomYear::open_items(book, rules, kind, leaf))
                    << leaf;
            }
    }
}

// A seed fixes the drawn year, so a failing one can be run again unchanged.
INSTANTIATE_TEST_SUITE_P(Seeds, NextYear, testing::Values(1U, 2026U, 31'337U));

} // namespace
} // namespace qal
