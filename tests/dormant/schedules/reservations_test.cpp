/*
 * Checks the calculations behind the reservation board: which employees get a column, which
 * half-hour row a time falls in, and which days the list offers. The first two work on plain
 * values, while the day list reads a store that is empty here.
 */
#include "dormant/schedules/reservations.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace qal {
namespace {

using testing::ElementsAre;

TEST(Reservations, TheBoardTakesTheScheduledEmployeesNumberingGroupsAsMetAndGivesThirtyAColumn)
{
    std::vector<SiblingStaff> staff{{.kod = 1, .nazwa = " Ala ", .plan = "T", .grupa = "B"},
                                    {.kod = 2, .nazwa = "Bolek", .plan = "N", .grupa = "Z"},
                                    {.kod = 3, .nazwa = "Cyryl", .plan = "T", .grupa = "A"},
                                    {.kod = 4, .nazwa = "Dorota", .plan = "T", .grupa = "B"}};
    // Bolek drops out because his plan is not "T". Groups are numbered from 1 as they appear: B is
    // 1, A is 2, and Dorota's B is 1 again, which gives 121.
    const auto employees = board_employees(staff);
    ASSERT_EQ(employees.size(), 3u);
    EXPECT_EQ(employees[0].nazwa + employees[1].nazwa + employees[2].nazwa, "AlaCyrylDorota");
    EXPECT_EQ(employees[0].grupa * 100 + employees[1].grupa * 10 + employees[2].grupa, 121);

    for (int kod = 5; kod < 40; ++kod)
        staff.push_back({.kod = kod, .plan = "T", .grupa = "B"});
    // 35 more make 38 scheduled employees, and the result stops at 30.
    EXPECT_EQ(board_columns_of(board_employees(staff)).size(), 30u);
}

TEST(Reservations, ATimeLiesInTheHalfHourRowThatHoldsItAndOffTheAxisOutsideSixToHalfPastTen)
{
    // 10:15 is 255 minutes after 06:00, and 255 / 30 rounds down to row 8.
    for (const auto& [time, row] :
         {std::pair("06:00", 0), std::pair("10:15", 8), std::pair("10:30", 9), std::pair("22:29", 32)})
        EXPECT_EQ(time_row(time), row) << time;
    for (const char* time : {"05:59", "22:30", "23:00", ""})
        EXPECT_EQ(time_row(time), std::nullopt) << time;
    // 22:30 still has a mark, as the end of the axis, though no row holds it.
    EXPECT_EQ(time_mark(33), "22:30");
}

TEST(Reservations, TheDayListCoversTheMonthAndThreeWeeksOfTheNext)
{
    const QTemporaryDir root;
    FamilyStore store(root.path());
    const auto days = day_list(store, 2024, 12);
    // 31 days of December and 21 of January, which also crosses the year.
    ASSERT_EQ(days.size(), 52u);
    EXPECT_EQ(days.back().date, Date(2025, 1, 21));
    EXPECT_TRUE(std::ranges::all_of(days, [](const DayLine& day) { return day.line.size() == 100; }));
    EXPECT_EQ(days.front().line.trimmed(), "1.12 niedziela    (00:00-00:00)");
}

} // namespace
} // namespace qal
