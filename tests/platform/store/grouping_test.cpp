/*
 * Checks grouped sums and counts on the journal of a sample book against the same figures gathered
 * by walking the lines or by counting each month separately.
 */
#include "sample_book/sample_book.h"
#include "shell/book.h"
#include "shell/tables/journal.h"
#include "support/values.h"

#include <QTemporaryDir>
#include <map>

namespace qal {
namespace {

/// Grouping on a year's journal, checked against the same figures gathered line by line.
class GroupedJournal : public testing::Test {
protected:
    GroupedJournal()
    {
        EXPECT_EQ(refusal_text(make_sample_book(folder.path())), "");
        // The book can be opened only once its files have been made, hence the optional.
        book.emplace(sample_year_folder(folder.path()));
    }

    // Declared before the book, so that the book is closed before its folder is removed.
    QTemporaryDir folder;
    std::optional<Book> book;
};

TEST_F(GroupedJournal, TurnoversByAccountAndSideAgreeWithTheLines)
{
    const Query<Zapis> march = book->rows(zapisy1).key(sample_year, 3);
    std::map<std::pair<Account, QString>, std::pair<Amount, Quantity>> walked;
    march.for_each([&](const Zapis& line) {
        auto& [kwota, ilosc] = walked[{line.konto, line.strona.text()}];
        kwota += line.kwota;
        ilosc += line.ilosc;
    });

    std::map<std::pair<Account, QString>, std::pair<Amount, Quantity>> grouped;
    // Assigns rather than adds: a group returned twice would lose its first part and fail the
    // comparison.
    for (const auto& [konto, strona, kwota, ilosc] :
         march.group_by(&Zapis::konto, &Zapis::strona).sum(&Zapis::kwota, &Zapis::ilosc))
        grouped[{konto, strona.text()}] = {kwota, ilosc};
    // Two empty maps would be equal as well.
    ASSERT_GT(grouped.size(), 4u);
    EXPECT_EQ(grouped, walked);
}

TEST_F(GroupedJournal, CountsByMonthAddUpToTheYearInTheOrderOfTheMonths)
{
    const Query<Zapis> year = book->rows(ZAPISY).where(&Zapis::rok, sample_year);
    const auto months = year.group_by(&Zapis::miesiac).count();
    ASSERT_FALSE(months.empty());
    qint64 lines = 0;
    int previous = 0;
    for (const auto& [miesiac, count] : months) {
        // Strictly greater shows both the order and that no month comes twice.
        EXPECT_GT(miesiac, previous);
        EXPECT_EQ(count, year.where(&Zapis::miesiac, miesiac).count());
        previous = miesiac;
        lines += count;
    }
    EXPECT_EQ(lines, year.count());
}

} // namespace
} // namespace qal
