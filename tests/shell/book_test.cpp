/*
 * Opens one book twice, first within one process and then from a second, to see when a change or
 * claim made through one opening shows in the other.
 */
#include "support/book_test.h"

#include "platform/values/error.h"
#include "support/outside.h"

namespace qal {
namespace {

using SharedBook = BookTest;

TEST_F(SharedBook, TheActiveMonthChangesWithTheTransactionOrNotAtAll)
{
    const Book other(book.folder());
    {
        // No commit follows, so leaving the block rolls the month back and the other opening still
        // reads March.
        const Transaction abandoned = book.write();
        book.set_active_month({2025, 4});
    }
    EXPECT_EQ(other.active_month(), (Month{2025, 3}));
    book.set_active_month({2025, 4});
    EXPECT_EQ(other.active_month(), (Month{2025, 4}));
    EXPECT_EQ(book.active_month(), (Month{2025, 4}));
}

TEST_F(SharedBook, AKilledCopyLetsGoOfItsStationAndOfTheBook)
{
    OtherProcess copy([&](const auto& stand_still) {
        const Book same(book.folder());
        const auto station = same.claim_station(7);
        stand_still();
    });
    EXPECT_TRUE(book.station_is_held(7));
    EXPECT_FALSE(book.claim_station(7));
    EXPECT_FALSE(book.take_alone());

    copy.kill();
    EXPECT_TRUE(book.claim_station(7));
    {
        const auto alone = book.take_alone();
        EXPECT_TRUE(alone);
        // While the book is held alone, even a plain second opening throws.
        EXPECT_THROW(Book{book.folder()}, Error);
    }
    EXPECT_NO_THROW(Book{book.folder()});
}

} // namespace
} // namespace qal
