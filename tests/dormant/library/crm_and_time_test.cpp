/*
 * Checks small functions that turn values into values: names for contact categories, sums and
 * differences of hours, the test of a first contact and the choice of a group for a code. They
 * need no files or store, so most tests are lists of input and expected result, chosen around the
 * limits.
 */
#include "dormant/library/crm_names.h"
#include "dormant/library/family_library.h"
#include "dormant/library/time_arithmetic.h"

#include <gtest/gtest.h>

namespace qal {
namespace {

TEST(CrmNames, NameTheFixedCategoriesAndNumberTheOthers)
{
    EXPECT_EQ(def_kat(1), "follow-up po sprzedaży");
    EXPECT_EQ(def_kat(12), "wpłata zaliczki");
    // The unknown number is set to the right in a fixed width: 13 follows five blanks and 0
    // follows six. The other function below prints it without padding.
    EXPECT_EQ(def_kat(13), "brak definicji -     13");
    EXPECT_EQ(def_kat(0), "brak definicji -      0");
    EXPECT_EQ(def_skat(4), "kont.po jeździe próbn.");
    EXPECT_EQ(def_skat(15), "podzięk.za zakup");
    EXPECT_EQ(def_skat(16), "niezdefiniowany - 16");
    EXPECT_EQ(def_skat(-2), "niezdefiniowany - -2");
}

TEST(TimeArithmetic, NewHourFallsBackToTheFirstSlotOutsideTheDay)
{
    // Hour and minute of the start are mended apart. Hour 22 becomes 06 and keeps its minutes, so
    // 22:10 and 5 give 06:15; minute 75 becomes 0, so 10:75 and 10 give 10:10. The end has a later
    // limit: 21:50 and 60 may stand as 22:50, but 21:59 and 61 would be 23:00 and gives 06:00.
    const struct {
        QString start;
        int minutes;
        QString end;
    } cases[]{
        {"08:15", 30, "08:45"}, {"08:45", 30, "09:15"}, {"08:00", 150, "10:30"}, {"  :  ", 30, "06:30"},
        {"", 0, "06:00"},       {"9 :00", 0, "06:00"},  {"22:10", 5, "06:15"},   {"21:30", 20, "21:50"},
        {"10:75", 10, "10:10"}, {"21:50", 60, "22:50"}, {"21:59", 61, "06:00"},  {"07:00", -30, "06:30"},
    };
    for (const auto& [start, minutes, end] : cases)
        EXPECT_EQ(new_godz(start, minutes), end) << start.toStdString() << " + " << minutes;
}

TEST(TimeArithmetic, ADifferenceIsOverdueWhenTheFirstTimeIsEarlier)
{
    // The 59 seconds must be dropped and not rounded, so the difference stays at 2 hours 15
    // minutes.
    const DateTime nine(Date(2026, 3, 2), 9), past_eleven(Date(2026, 3, 2), 11, 15, 59);
    EXPECT_EQ(dif_time(past_eleven, nine), "godzin: 2 minut: 15");
    EXPECT_EQ(dif_time(nine, past_eleven), "po terminie - godzin: 2 minut: 15");
    EXPECT_EQ(dif_time(DateTime(Date(2026, 3, 3), 8, 30), nine), "godzin: 23 minut: 30");
    EXPECT_EQ(dif_time(nine, nine), "godzin: 0 minut: 0");
}

TEST(TimeArithmetic, CountsHoursAsAFraction)
{
    EXPECT_DOUBLE_EQ(count_godz({8, 0, 0}, {16, 30, 0}), 8.5);
    // 36 seconds are 36 / 3600 = 0.01 of an hour, so seconds do count here.
    EXPECT_DOUBLE_EQ(count_godz({8, 0, 0}, {8, 0, 36}), 0.01);
    // An end before the start gives a negative number and is not taken for the next day.
    EXPECT_DOUBLE_EQ(count_godz({10, 0, 0}, {9, 15, 0}), -0.75);
}

TEST(TimeArithmetic, TheFirstContactNeedsATimeAndNoneBeforeTheDay)
{
    const Date day(2026, 3, 2);
    const DateTime none, that_day(day, 7), day_before(Date(2026, 3, 1), 23, 59, 59), later(Date(2026, 4, 1));
    EXPECT_FALSE(test_first_c({none, none, none}, day));
    EXPECT_TRUE(test_first_c({none, that_day, none}, day));
    EXPECT_TRUE(test_first_c({later, none, that_day}, day));
    // One second before the day is enough to refuse, even though another of the times falls on the
    // day.
    EXPECT_FALSE(test_first_c({that_day, none, day_before}, day));
}

TEST(FamilyLibrary, PlacesACodeInTheFirstGroupOfItsFirstThreeLetters)
{
    // Both ABC-2 and ABC-3 fit ABCXYZ, and the earlier place wins. Blank groups stand in front to
    // show that they are passed over.
    std::array<QString, 5> groups{"", "   ", "ABD-1", "ABC-2", "ABC-3"};
    EXPECT_EQ(first_of_group(groups, "ABCXYZ"), "ABC-2");
    EXPECT_EQ(first_of_group(groups, "ABD"), "ABD-1");
    EXPECT_EQ(first_of_group(groups, "ABE"), "");
    EXPECT_EQ(first_of_group(std::array<QString, 11>{}, ""), "");
}

} // namespace
} // namespace qal
