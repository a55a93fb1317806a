#include "shell/year_books.h"

#include "ledger/formula.h"
#include "ledger/rebuild.h"
#include "platform/files/files.h"
#include "shell/tables/chart.h"
#include "shell/tables/reports.h"
#include "support/ledger_test.h"

namespace qal {
namespace {

/// The open book of 2025 beside the book of 2024, whose December is still open, as a rebuild leaves it.
class YearBooks : public LedgerTest {
protected:
    YearBooks()
    {
        Book earlier = new_book(root.filePath("2024"), {2024, 12});
        write_document(earlier, {2024, 11, 1, 1}, {{"401", "WN", 70_zl}, {"130", "MA", 70_zl}});
        write_document(earlier, {2024, 12, 1, 1}, {{"401", "WN", 100_zl}, {"130", "MA", 100_zl}});
        FiscalYear calendar = FiscalYear::calendar(2024);
        EXPECT_FALSE(rebuild_ledger(earlier, calendar));
        // A forecast that the earlier year once made for a month it never reached.
        earlier.insert(PROGNOZA, {.rok = 2025, .miesiac = 2, .konto = "401"_account, .miesiac_wn = 5_zl});
        book.insert(WYNIKI, {2024, 12, "W01", Decimal<5>::whole(3)});
    }

    WorkingRoot working_root{.p_main = root.path()};
};

TEST_F(YearBooks, AskWhetherAYearHasABookInOnePlace)
{
    EXPECT_TRUE(has_year_book(working_root, 2024));
    EXPECT_TRUE(has_year_book(working_root, 2025));
    EXPECT_FALSE(has_year_book(working_root, 2023));
}

TEST_F(YearBooks, ReadAnEarlierMonthAgainstThatBooksOwnActiveMonthAndResultsOfTheOpenBook)
{
    const auto read = read_year_book(working_root, book, 2024, [&](const Book& earlier) {
        Calculation calculation{.results = results_in(book), .period_of = other_year_period};
        const std::tuple<const char*, Month, double> cases[] = {
            {"@401!OM!WN@+@W01@", {2024, 12}, 103}, // its active month, from its chart
            {"@401!OR!WN@", {2024, 11}, 70},        // a closed month
            {"@401!OM!WN@", {2025, 1}, 0},          // the month after: nothing posted yet
            {"@401!OM!WN@", {2025, 2}, 0},          // later: its old forecast is not read
        };
        for (const auto& [formula, month, value] : cases)
            EXPECT_DOUBLE_EQ(*oblicz(earlier, calculation, formula, month), value) << formula;
    });
    ASSERT_TRUE(read) << read.refusal();
}

TEST_F(YearBooks, CloseTheEarlierBookAfterReadingAndReadTheOpenYearThroughTheOpenBook)
{
    const Book* seen = nullptr;
    ASSERT_TRUE(read_year_book(working_root, book, 2025, [&](const Book& same) { seen = &same; }));
    EXPECT_EQ(seen, &book);

    ASSERT_TRUE(read_year_book(working_root, book, 2024, [](const Book&) {}));
    // Maintenance of that year may take its book at once.
    EXPECT_NO_THROW(Book::lock(root.filePath("2024"), FileLock::Mode::exclusive));
}

TEST_F(YearBooks, NameTheYearWhoseBookCannotBeRead)
{
    make_folder(root.filePath("2023"));
    replace_file(root.filePath("2023/QAL.DBC"), "not a book");
    bool read = false;
    const auto missing = read_year_book(working_root, book, 2022, [&](const Book&) { read = true; });
    const auto damaged = read_year_book(working_root, book, 2023, [&](const Book&) { read = true; });
    ASSERT_FALSE(missing);
    ASSERT_FALSE(damaged);
    EXPECT_TRUE(missing.refusal().text.contains("roku 2022")) << missing.refusal();
    EXPECT_TRUE(damaged.refusal().text.contains("roku 2023")) << damaged.refusal();
    EXPECT_FALSE(read);
}

} // namespace
} // namespace qal
