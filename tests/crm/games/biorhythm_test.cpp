/*
 * Checks the arithmetic behind the biorhythm games without a window: the height of a cycle's dot
 * on a given day, the likeness of two births in percent with its label and bar, and the rules for
 * which dates are accepted.
 */
#include "crm/games/biorhythm.h"

#include "support/values.h"

#include <gmock/gmock.h>

namespace qal {
namespace {

TEST(Biorhythm, DotsFollowTheCyclesFromTheBirth)
{
    const Date birth = "2026.03.01"_date;
    for (const QChar cycle : {u'F', u'P', u'I'})
        EXPECT_NEAR(uklad(birth, birth, cycle), 0, 1e-9);
    // Heights are screen offsets, where up is negative: a quarter of the way round, 7 of 28 days,
    // the sine is 1 and the dot lies at -150.
    EXPECT_NEAR(uklad(birth, birth.plus_days(7), u'P'), -150, 1e-9) << "a quarter of 28 days: at the top";
    EXPECT_NEAR(uklad(birth, birth.plus_days(14), u'P'), 0, 1e-9);
    EXPECT_NEAR(uklad(birth, birth.plus_days(-7), u'P'), 150, 1e-9) << "before the birth the cycle runs backwards";
    // An unknown letter gives 0 even on a day when a known cycle is away from the axis.
    EXPECT_EQ(uklad(birth, birth.plus_days(7), u'X'), 0);
}

TEST(Biorhythm, AffinityIsTheShorterWayAroundTheCycle)
{
    const Date today = "2026.05.04"_date;
    const Date first = today.plus_days(-10);
    // The births are 10 days apart. In the 28-day cycle that leaves 1 - 2 * 10 / 28, or 28.57 %,
    // which the label rounds to 29.
    const Date second = today.plus_days(-20);
    const std::pair<QString, int> opening[] = {
        {"Cykl fizyczny -  13 %", 122}, {"Cykl psychiczny -  29 %", 267}, {"Cykl intelektualny -  39 %", 369}};
    for (size_t cycle = 0; cycle < 3; ++cycle) {
        const double percent = affinity(first, second, today, cycles()[cycle].length);
        EXPECT_EQ(affinity_label(cycles()[cycle], percent), opening[cycle].first);
        EXPECT_EQ(affinity_bar(percent), opening[cycle].second);
        EXPECT_NEAR(affinity(first, first, today, cycles()[cycle].length), 100, 1e-9);
    }
    // Half a cycle is the farthest that two phases can be apart, hence 0 %.
    EXPECT_NEAR(affinity(first, first.plus_days(-14), today, 28), 0, 1e-9);
    // The number is padded to three places, so 100 takes the room of the two spaces before 13.
    EXPECT_EQ(affinity_label(cycles()[0], 100), "Cykl fizyczny - 100 %");
}

TEST(Biorhythm, OnlySensibleDatesAreDrawn)
{
    const Date today = "2026.05.04"_date;
    EXPECT_TRUE(charts_dates(today, today, today));
    // The day follows the birth here, so only the birth's being after today can cause the refusal.
    EXPECT_FALSE(charts_dates(today.plus_days(1), today.plus_days(2), today)) << "born after today";
    EXPECT_FALSE(charts_dates(today, today.plus_days(-1), today)) << "a day before the birth";
    // The lower limit is exclusive: this date is refused and the next day is accepted.
    EXPECT_FALSE(charts_dates("1410.07.15"_date, today, today));
    EXPECT_TRUE(charts_dates("1410.07.16"_date, today, today));
    EXPECT_FALSE(charts_dates(Date(), today, today));
    // Two births may come in either order; neither may lie after today.
    EXPECT_TRUE(compares_dates(today, today.plus_days(-3), today));
    EXPECT_FALSE(compares_dates(today, today.plus_days(1), today));
    EXPECT_FALSE(compares_dates(Date(), today, today));
}

} // namespace
} // namespace qal
