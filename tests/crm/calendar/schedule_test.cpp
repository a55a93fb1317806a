/*
 * Keeps month schedules in a store in a temporary folder and checks how they are made, copied,
 * proposed for editing and overwritten. A schedule is known by a type and a number, F with 0 for
 * the firm and P with a number for an employee, and has a row for a month with a slot for each
 * day. dod_kal_m() makes a missing row, day_of() and set_day() reach the slots, and
 * write_day_schedule() fills a run of days.
 */
#include "crm/calendar/day_schedule.h"
#include "crm/calendar/schedule_month.h"
#include "shell/family/family_store.h"
#include "support/values.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace qal {
namespace {

class Schedules : public testing::Test {
protected:
    // Returns the rows by value, so a list taken before a write can be compared with the state
    // after it.
    std::vector<DayMonth> months() const { return store.rows(day1).all(); }

    QTemporaryDir root;
    // Works inside `root` and so has to be declared after it.
    FamilyStore store{root.path()};
};

TEST_F(Schedules, TheFirmsDefaultMonthKeepsTheFixedHolidaysWhateverTheWeekday)
{
    // May 2026: Friday the 1st, Saturday the 2nd, Sunday the 3rd; 1 May 2027 is a Saturday.
    const DayMonth may = default_month(2026, 5);
    EXPECT_EQ(day_of(may, 1), (ScheduleDay{"S", "00:00", "00:00"}));
    EXPECT_EQ(day_of(may, 2), (ScheduleDay{"W", "10:00", "14:00"}));
    EXPECT_EQ(day_of(may, 3), (ScheduleDay{"S", "00:00", "00:00"}));
    EXPECT_EQ(day_of(may, 4), (ScheduleDay{"R", "08:00", "16:00"}));
    // By its weekday this would be a day off; the fixed date outweighs it.
    EXPECT_EQ(day_of(default_month(2027, 5), 1).kind, DayKind::holiday);
    EXPECT_EQ(day_of(default_month(2026, 11), 11).kind, DayKind::working) << "11 November is no default holiday";
    EXPECT_EQ(day_of(default_month(2026, 2), 29).kind, DayKind()) << "no such day";
}

TEST_F(Schedules, AnEmployeesMonthIsACopyOfTheFirmsMadeOnce)
{
    // The second call changes nothing and still returns true, so true means that the month is
    // there, not that it was just made. Two rows result because the firm's month is made as well,
    // to copy from.
    EXPECT_TRUE(dod_kal_m(store, 2026, 5, "P", 15));
    EXPECT_TRUE(dod_kal_m(store, 2026, 5, "P", 15));
    ASSERT_EQ(months().size(), 2u);
    const auto firm = find_month(store, 2026, 5, "F", 0);
    const auto employee = find_month(store, 2026, 5, "P", 15);
    ASSERT_TRUE(firm && employee);
    EXPECT_EQ(day_of(*employee, 3), day_of(*firm, 3));

    // A firm's month that somebody changed is what the next employee's month copies.
    DayMonth changed = *firm;
    // Changes a copy in memory, which the store has only after update(). Employee 15 was copied
    // earlier and keeps a working day: a change to the firm's month does not reach rows that
    // exist.
    set_day(changed, 5, {"W", "00:00", "00:00"});
    store.update(DAY, changed);
    dod_kal_m(store, 2026, 5, "P", 16);
    EXPECT_EQ(day_of(*find_month(store, 2026, 5, "P", 16), 5).kind, DayKind::day_off);
    EXPECT_EQ(day_of(*find_month(store, 2026, 5, "P", 15), 5).kind, DayKind::working);
}

TEST_F(Schedules, TheEditorProposesWhatTheDayHas)
{
    // The kind is known without a row, from the default days. A holiday is proposed for 1 day, a
    // working day for 30.
    EXPECT_EQ(propose_day_schedule(&store, "2026.05.10"_date, "F", 0).kind, DayKind::holiday) << "a Sunday";
    EXPECT_EQ(propose_day_schedule(&store, "2026.05.10"_date, "F", 0).days, 1);
    const DayScheduleRun monday = propose_day_schedule(&store, "2026.05.11"_date, "F", 0);
    EXPECT_EQ(monday.kind, DayKind::working);
    EXPECT_EQ(monday.days, 30);
    EXPECT_EQ(monday.from, "00:00") << "no row yet";
    // Index 0 is Monday. The weekday of the date itself is the one ticked.
    EXPECT_THAT(monday.weekdays, testing::ElementsAre(true, false, false, false, false, false, false));
    dod_kal_m(store, 2026, 5, "F", 0);
    // Unlike the kind, the hours need a row: they go from 00:00 to 16:00 once dod_kal_m() has made
    // it. A null store gives the same hours as a missing row.
    EXPECT_EQ(propose_day_schedule(&store, "2026.05.11"_date, "F", 0).to, "16:00");
    EXPECT_EQ(propose_day_schedule(nullptr, "2026.05.11"_date, "F", 0).to, "00:00");
}

TEST_F(Schedules, WorkingHoursAreBoundAsTexts)
{
    // The end is held between 00:01 and 23:59, so 24:00 becomes 23:59 and a blank end 00:01. The
    // start of 25:70 is kept as typed. The two are not weighed against each other: 07:30 with a
    // blank end still gives 00:01.
    const std::tuple<QString, QString, QString, QString> cases[] = {
        {"08:00", "16:00", "08:00", "16:00"}, {"", "24:00", "00:00", "23:59"},
        {"  :  ", "00:00", "00:00", "00:01"}, {"07:30", "", "07:30", "00:01"},
        {"25:70", "25:70", "25:70", "23:59"},
    };
    for (const auto& [from, to, stored_from, stored_to] : cases)
        EXPECT_EQ(working_day(from, to), (ScheduleDay{"R", stored_from, stored_to})) << qPrintable(from + '-' + to);
}

TEST_F(Schedules, ARunWritesItsWeekdaysIntoEachMonthItCrosses)
{
    dod_kal_m(store, 2026, 5, "P", 7);
    const auto firm_before = find_month(store, 2026, 5, "F", 0);
    // Mondays and Wednesdays from Friday 29 May for 11 days: 1, 3 and 8 June.
    DayScheduleRun run{.first = "2026.05.29"_date, .days = 11, .kind = "R", .from = "09:00", .to = "17:00"};
    // Index 2 is Wednesday. The 11 days include the first, so 8 June is the last of them and is
    // still written.
    run.weekdays[0] = run.weekdays[2] = true;
    write_day_schedule(store, "P", 7, run);

    const auto june = find_month(store, 2026, 6, "P", 7);
    ASSERT_TRUE(june);
    // June had no row. The run makes one with blank days, not a copy of the firm's defaults, which
    // would have filled the other days.
    for (int day = 1; day <= 30; ++day)
        EXPECT_EQ(day_of(*june, day).kind, day == 1 || day == 3 || day == 8 ? DayKind::working : DayKind()) << day;
    EXPECT_EQ(day_of(*june, 3), (ScheduleDay{"R", "09:00", "17:00"}));
    EXPECT_EQ(find_month(store, 2026, 5, "F", 0)->d_29, firm_before->d_29) << "another schedule";
    // A run makes no month for the firm, as dod_kal_m() would.
    EXPECT_FALSE(find_month(store, 2026, 6, "F", 0));

    // Every weekday of 7 days: exactly those; a holiday's typed hours are not kept.
    write_day_schedule(store, "P", 7,
                       {.first = "2026.06.10"_date,
                        .days = 7,
                        .kind = "S",
                        .from = "09:00",
                        .to = "17:00",
                        .weekdays = {true, true, true, true, true, true, true}});
    // Read again, since `june` is a copy from before this run. Seven days from the 10th end on the
    // 16th, so the 9th and the 17th show that neither end spills over.
    const auto after = find_month(store, 2026, 6, "P", 7);
    EXPECT_EQ(day_of(*after, 9).kind, DayKind());
    EXPECT_EQ(day_of(*after, 16), (ScheduleDay{"S", "00:00", "00:00"}));
    EXPECT_EQ(day_of(*after, 17).kind, DayKind());

    // No weekday ticked writes nothing.
    const auto unchanged = months();
    write_day_schedule(store, "P", 7, {.first = "2026.07.01"_date, .days = 30, .kind = "W"});
    // July has no row yet, so even a blank one made for this run would change the count.
    EXPECT_EQ(months().size(), unchanged.size());
}

} // namespace
} // namespace qal
