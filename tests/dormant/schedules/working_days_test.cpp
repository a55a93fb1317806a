/*
 * Checks how the calendar of a month is made, changed and kept. A month is stored with default
 * kinds the first time it is asked for, and later calls start from that row. A refused write gives
 * back what is stored, or the bare defaults where nothing is.
 */
#include "dormant/schedules/working_days.h"
#include "support/book_test.h"

namespace qal {
namespace {

using testing::SizeIs;

class WorkingDays : public BookTest {};

TEST_F(WorkingDays, AMonthWithoutARowGetsTheDefaultKinds)
{
    const CalendarMonth february = init_day(book, 2024, 2);
    EXPECT_EQ(february.il_days, 29);
    // The line has 31 places: the Sundays 4, 11, 18 and 25 are S, and the stars fill the days that
    // February lacks.
    EXPECT_EQ(february.mies_line, "RRRSRRRRRRSRRRRRRSRRRRRRSRRRR**");
    const CalendarMonth november = init_day(book, 2024, 11);
    EXPECT_EQ(november.mies_line.left(11), "SRSRRRRRRSS"); // All Saints' on a Friday, Saturday working, Sunday 3rd
    EXPECT_EQ(init_day(book, 2025, 2).mies_line.right(3), "***");

    const auto stored = book.rows(free_day).key(2024, 2).all();
    ASSERT_THAT(stored, SizeIs(1));
    EXPECT_EQ(stored[0].d_30.text(), "*");
    EXPECT_EQ(stored[0].od_01, "");
    // February 2024 is asked for a second time and adds no row, so three months leave three rows.
    EXPECT_EQ(init_day(book, 2024, 2).mies_line, february.mies_line);
    EXPECT_THAT(book.rows(FREE_DAY).all(), SizeIs(3));
}

TEST_F(WorkingDays, AButtonWalksTheKindsAndABlankIsAWorkingDay)
{
    init_day(book, 2026, 5);
    EXPECT_EQ(change_kind(book, 2026, 5, 4), DayKind::day_off);
    EXPECT_EQ(change_kind(book, 2026, 5, 4), DayKind::holiday);
    EXPECT_EQ(change_kind(book, 2026, 5, 4), DayKind::working);

    auto row = *book.rows(free_day).key(2026, 5).first();
    row.d_05 = "";
    book.update(FREE_DAY, row, &FreeDay::d_05);
    // The text counts from 0, so place 4 is the 5th.
    EXPECT_EQ(DayKind(init_day(book, 2026, 5).mies_line.mid(4, 1)), DayKind::working);
    EXPECT_EQ(change_kind(book, 2026, 5, 5), DayKind::day_off);
}

TEST_F(WorkingDays, HoursOfTheFirstWeekReachTheSameWeekdayToTheThirtyFirst)
{
    init_day(book, 2026, 4);
    // A day of the first week passes its hours on in steps of seven, whatever the length of the
    // month: April has no 31st, yet its fields are filled. The 8th, further down, changes alone.
    const FreeDay row = set_hours(book, 2026, 4, 3, "08:00", "16:00");
    for (const int day : {3, 10, 17, 24, 31})
        EXPECT_EQ(row.*month_days<FreeDay>[day - 1].from, "08:00") << day;
    EXPECT_EQ(row.do_31, "16:00");
    EXPECT_EQ(row.od_04, "");

    const FreeDay later = set_hours(book, 2026, 4, 8, "07:00", "15:00");
    EXPECT_EQ(later.od_08, "07:00");
    EXPECT_EQ(later.od_15, "");
    EXPECT_EQ(book.rows(free_day).key(2026, 4).first()->do_08, "15:00");
}

TEST_F(WorkingDays, AChangeThatTheBookRefusesLeavesAndShowsWhatIsStored)
{
    init_day(book, 2026, 5);
    set_hours(book, 2026, 5, 12, "08:00", "16:00");
    {
        // A second book on the same folder holds the write transaction, so both calls in this
        // block are refused their writes.
        Book other(book.folder());
        const Transaction holding = other.write();
        EXPECT_EQ(set_hours(book, 2026, 5, 12, "10:00", "12:00").od_12, "08:00");
        EXPECT_EQ(init_day(book, 2026, 6).mies_line.left(1), "R"); // shown, though not stored
    }
    EXPECT_FALSE(book.rows(free_day).key(2026, 6).first());
}

} // namespace
} // namespace qal
