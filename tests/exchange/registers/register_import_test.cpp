/*
 * Imports three purchases into a book whose register 1 already stands at position 7 and checks
 * which of them get an ordinal number at once.
 */
#include "exchange/registers/register_import.h"
#include "shell/tables/registers.h"
#include "support/book_test.h"

namespace qal {
namespace {

using testing::ElementsAre;

class RegisterImport : public BookTest {};

TEST_F(RegisterImport, NumbersTheEntriesOfAClosedMonthAsItAddsThemAndLeavesAnOpenMonthToItsClose)
{
    // March is the book's active month: February has been closed and numbered its entries.
    book.insert(R_ZAKUP, {.rejestr = 1, .pozycja = 7, .licz_porz = 4, .miesiac = 2, .rok = 2025});
    import_purchases(book,
                     {{.rejestr = 1, .pozycja = 1, .miesiac = 2, .rok = 2025},
                      {.rejestr = 1, .pozycja = 2, .miesiac = 3, .rok = 2025},
                      {.rejestr = 1, .pozycja = 3, .miesiac = 2, .rok = 2025}},
                     {}, "2025.03.14 10:00:00"_time);

    std::vector<std::pair<int, int>> numbers;
    for (const Zakup& row : book.rows(r_zakup3).key(1).all())
        numbers.emplace_back(row.pozycja, row.licz_porz);
    // Positions run on from 7 in the order of the delivery. licz_porz runs on from 4 for the two
    // February rows alone, as 5 and 6; the March row between them keeps 0 and uses up no number.
    EXPECT_THAT(numbers, ElementsAre(std::pair(7, 4), std::pair(8, 5), std::pair(9, 0), std::pair(10, 6)));
}

} // namespace
} // namespace qal
