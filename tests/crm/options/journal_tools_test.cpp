#include "crm/options/journal_tools.h"
#include "shell/tables/journal.h"
#include "support/book_test.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Line {
    int miesiac;
    int pozycja;
    const char* symbol;
    const char* konto;
    const char* strona;
    Amount kwota;
};

class JournalTools : public BookTest {
protected:
    /// Stores the lines in their order, each document numbered from 1, all from station 1.
    void post(std::initializer_list<Line> lines)
    {
        for (const Line& line : lines) {
            const int zapis = ++numbers_[{line.miesiac, line.pozycja}];
            book.insert(ZAPISY, {.rok = 2025,
                                 .miesiac = line.miesiac,
                                 .stanowisko = 1,
                                 .pozycja = line.pozycja,
                                 .zapis = zapis,
                                 .symbol = line.symbol,
                                 .kwota = line.kwota,
                                 .konto = Account(line.konto),
                                 .strona = Side(line.strona),
                                 .time_rej = registered_});
            registered_ = registered_.plus_seconds(60);
        }
    }

    /// Month, position and line of the lines still live.
    std::vector<QString> live() const
    {
        std::vector<QString> lines;
        book.rows(zapisy1).for_each([&](const Zapis& line) {
            lines.push_back(QString("%1/%2/%3").arg(line.miesiac).arg(line.pozycja).arg(line.zapis));
        });
        return lines;
    }

    std::map<std::pair<int, int>, int> numbers_;
    DateTime registered_ = "2025.03.14 10:00:00"_time;
};

TEST_F(JournalTools, RemovesTheLinesRegisteredInTheRangeWithBothEnds)
{
    post({{3, 1, "PK", "401", "WN", 10_zl},
          {3, 1, "PK", "130", "MA", 10_zl},
          {3, 2, "PK", "401", "WN", 5_zl},
          {3, 2, "PK", "130", "MA", 5_zl}});
    const DateTime second = "2025.03.14 10:01:00"_time, third = "2025.03.14 10:02:00"_time;

    EXPECT_EQ(count_lines_entered(book, third, second), 0);
    EXPECT_EQ(remove_lines_entered(book, third, second), 0);
    EXPECT_EQ(count_lines_entered(book, second, third), 2);
    EXPECT_EQ(remove_lines_entered(book, second, third), 2);
    EXPECT_THAT(live(), ElementsAre("3/1/1", "3/2/2"));
    // What is gone already is not counted again, and the rebuild can still bring it back.
    EXPECT_EQ(count_lines_entered(book, second, third), 0);
    EXPECT_EQ(book.rows(ZAPISY).only_deleted().count(), 2);
}

TEST_F(JournalTools, TakesTheCardRepostingOutOfSalesWhoseThreeAmountsAgree)
{
    post({
        // Cleaned: the last of each kind counts.
        {3, 1, "FV", "200-0001-000001", "WN", 100_zl},
        {3, 1, "FV", "700", "MA", 100_zl},
        {3, 1, "FV", "200-9000-000000", "WN", 100_zl},
        {3, 1, "FV", "200-0001-000001", "MA", 100_zl},
        // Skipped: the card took part of the amount.
        {3, 2, "FR", "200-0001-000002", "WN", 50_zl},
        {3, 2, "FR", "200-9000-000000", "WN", 40_zl},
        {3, 2, "FR", "200-0001-000002", "MA", 40_zl},
        // Skipped: no card line.
        {3, 3, "FV", "200-0001-000003", "WN", 30_zl},
        {3, 3, "FV", "200-0001-000003", "MA", 30_zl},
        // Not a sale at all.
        {3, 4, "PK", "200-9000-000000", "WN", 20_zl},
        {3, 4, "PK", "200-0001-000004", "MA", 20_zl},
    });

    const CardCleanup done = remove_card_repostings(book);
    EXPECT_EQ(done.cleaned, 1);
    EXPECT_EQ(done.skipped, 2);
    EXPECT_THAT(live(), ElementsAre("3/1/1", "3/1/2", "3/2/1", "3/2/2", "3/2/3", "3/3/1", "3/3/2", "3/4/1", "3/4/2"));
    EXPECT_EQ(remove_card_repostings(book).cleaned, 0);
}

TEST_F(JournalTools, ADocumentIsItsMonthToo)
{
    // The last document of March and the first of April share the station and the position. Taken as one, the card
    // line of March and the credit of April would agree and go; each on its own has nothing to remove.
    post({
        {3, 9, "FV", "200-0001-000001", "WN", 70_zl},
        {3, 9, "FV", "200-9000-000000", "WN", 70_zl},
        {4, 9, "FV", "200-0001-000001", "MA", 70_zl},
        {4, 9, "FV", "700", "MA", 70_zl},
    });
    const CardCleanup done = remove_card_repostings(book);
    EXPECT_EQ(done.cleaned, 0);
    EXPECT_EQ(done.skipped, 2);
    EXPECT_EQ(live().size(), 4);
}

TEST_F(JournalTools, ADocumentBeginsAtItsFirstSalesLine)
{
    // The receivable debit before the first sales line is not the document's, which so has none and stays whole.
    post({
        {3, 5, "PK", "200-0001-000001", "WN", 80_zl},
        {3, 5, "FV", "200-9000-000000", "WN", 80_zl},
        {3, 5, "FV", "200-0001-000001", "MA", 80_zl},
    });
    EXPECT_EQ(remove_card_repostings(book).skipped, 1);
    EXPECT_EQ(live().size(), 3);
}

} // namespace
} // namespace qal
