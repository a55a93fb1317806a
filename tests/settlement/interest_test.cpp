/*
 * Pins down the late-payment interest that one_ods works out for one amount and licz_odsetki adds
 * up over several payments. Most cases run through expect_interest against a table of rate
 * periods, either the default one or one whose rows have been moved or blanked. The expected
 * amounts are small enough to be checked by hand: amount times rate times days over 365, rounded
 * for each period before adding.
 */
#include "settlement/interest.h"
#include "support/values.h"

#include <span>

namespace qal {
namespace {

struct InterestCase {
    const char* due;
    const char* paid;
    Amount amount;
    Amount interest;
};

/// Each case's interest by the table `rates`.
void expect_interest(const InterestSettings& rates, std::span<const InterestCase> cases)
{
    // The trace names the two dates of a failing case. ASSERT_TRUE leaves this helper alone, so
    // the cases after a refusal are skipped while the calling test goes on.
    for (const InterestCase& test : cases) {
        SCOPED_TRACE(std::string(test.due) + " " + test.paid);
        const auto interest =
            one_ods(rates, Date::parse(QString(test.due)), Date::parse(QString(test.paid)), test.amount);
        ASSERT_TRUE(interest);
        EXPECT_EQ(*interest, test.interest);
    }
}

TEST(Interest, ChargesEachLateDayOnceAtItsPeriodsRateRoundingEachPeriodApart)
{
    const InterestSettings rates;
    // The due day is not charged and the day of payment is. From 2008.12.10 to 2008.12.20 the days
    // are the 11th to the 14th at 11.5 % and the 15th to the 20th at 13 %. Halves round away from
    // zero: 2.50 over 73 days at 13 % is exactly 0.065 and becomes 0.07, or -0.07 for the negative
    // amount.
    const InterestCase cases[] = {
        {"2008.12.20", "2008.12.20", 1000_zl, 0_zl},    // paid on the day
        {"2008.12.20", "2008.12.10", 1000_zl, 0_zl},    // paid early
        {"2010.03.01", "2010.03.02", 1000_zl, 0.36_zl}, // one day at 13 %
        {"2008.12.10", "2008.12.20", 1000_zl, 3.40_zl}, // 4 days at 11.5 %, 6 at 13 %
        {"2008.12.10", "2008.12.15", 1000_zl, 1.62_zl}, // 1.26 and one day's 0.36
        {"2008.02.28", "2008.03.01", 1000_zl, 0.63_zl}, // two days of a leap year, each 1/365
        {"2010.03.01", "2010.03.02", -1000_zl, -0.36_zl}, {"2010.01.01", "2010.01.02", 73_zl, 0.03_zl}, // 0.026 up
        {"2010.01.01", "2010.03.15", 2.50_zl, 0.07_zl}, // 0.065 exactly, which a double misses
        {"2010.01.01", "2010.03.15", -2.50_zl, -0.07_zl},
    };
    expect_interest(rates, cases);
}

TEST(Interest, RefusesDatesOutsideThePeriodsAndAddsUpTheRest)
{
    InterestSettings rates;
    EXPECT_EQ(one_ods(rates, "1999.05.01"_date, "1999.06.01"_date, 100_zl).refusal().text,
              "Ustaw poprawnie zakresy obowiązywania odsetek...");
    // A missing due date is refused under its own title, while a missing payment date just gives
    // zero.
    EXPECT_EQ(one_ods(rates, {}, "2010.01.01"_date, 100_zl).refusal().title, "Błędne parametry...");
    EXPECT_EQ(*one_ods(rates, "2010.01.01"_date, {}, 100_zl), 0_zl);

    std::vector<LatePayment> payments{{"2010.03.02"_date, 1000_zl, {}},
                                      {"2010.03.02"_date, -1000_zl, {}},
                                      {"1999.01.01"_date, 500_zl, {}},
                                      {"2010.03.03"_date, 1000_zl, {}}};
    std::vector<Refusal> refusals;
    // The total is 0.36 - 0.36 + 0 + 0.71. Each payment also receives its own interest, and the
    // one of 1999 is no error, because no day has to be looked up for it.
    EXPECT_EQ(licz_odsetki(rates, "2010.03.01"_date, payments, &refusals), 0.71_zl);
    EXPECT_EQ(payments[3].interest, 0.71_zl);
    EXPECT_EQ(payments[2].interest, 0_zl);
    EXPECT_EQ(refusals.size(), 0); // paid before it was due

    std::vector<LatePayment> before{{"1999.02.01"_date, 500_zl, {}}, {"1999.03.01"_date, 500_zl, {}}};
    // Both payments are late here on days that no period covers. Each adds a refusal and counts as
    // zero in the total.
    EXPECT_EQ(licz_odsetki(rates, "1999.01.01"_date, before, &refusals), 0_zl);
    EXPECT_EQ(refusals.size(), 2);
}

TEST(Interest, GoesByThePeriodsThatAreLeftWhenTheRowsMoveUp)
{
    InterestSettings rates;
    // The first row goes to the end and is then cleared, so eight periods stay in rows 0 to 7 and
    // row 8 is blank. The lookup must go by the dates, not by a fixed row.
    std::ranges::rotate(rates.periods, rates.periods.begin() + 1);
    rates.periods[8] = {};
    rates.periods[7].ods_do = "2099.12.31"_date;

    EXPECT_EQ(*one_ods(rates, "2010.03.01"_date, "2010.03.02"_date, 1000_zl), 0.36_zl);
    EXPECT_EQ(*one_ods(rates, "2008.12.10"_date, "2008.12.20"_date, 1000_zl), 3.40_zl);
    // With the first row dropped no period holds these days of 2000, and they are refused instead
    // of taking a later rate.
    EXPECT_FALSE(one_ods(rates, "2000.01.01"_date, "2000.12.01"_date, 1000_zl));
}

TEST(Interest, ABlankRowHoldsNoDayAndThePeriodBeforeItEndsAtTheNextStart)
{
    InterestSettings blanked;
    blanked.periods[7].ods_od = {};
    // Each end is derived from the next start that is filled in: row 6 skips the blank row and
    // ends the day before row 8 starts on 2008.12.15. The last row ends in 2099.
    end_periods(blanked.periods);
    EXPECT_EQ(blanked.periods[6].ods_do, "2008.12.14"_date);
    EXPECT_TRUE(blanked.periods[7].ods_do.is_empty());
    EXPECT_EQ(blanked.periods[8].ods_do, "2099.12.31"_date);

    // A file saved with the blank row may still end the period before it in 2099.
    InterestSettings stored = blanked;
    stored.periods[6].ods_do = "2099.12.31"_date;
    stored.periods[7].ods_do = "2099.12.31"_date;
    // The one day of 2008.12.15 tells the two tables apart if the stored end is believed: 13 %
    // gives 0.36, while row 6 at 13.5 % would give 0.37. The first case is 1.48 + 2.14, the last
    // 0.30 + 53.08 + 0.64.
    const InterestCase cases[] = {
        {"2008.12.10", "2008.12.20", 1000_zl, 3.62_zl}, // 4 days at 13.5 %, 6 at 13 %
        {"2008.12.14", "2008.12.15", 1000_zl, 0.36_zl}, // the one day at 13 %
        {"2005.10.14", "2005.10.16", 1000_zl, 0.74_zl}, // 2 days at 13.5 % where the blank row was
        {"2004.12.31", "2009.01.01", 100_zl, 54.02_zl}, // 9 days at 12.25 %, 1435 at 13.5 %, 18 at 13 %
    };
    for (const InterestSettings& rates : {blanked, stored})
        expect_interest(rates, cases);
}

} // namespace
} // namespace qal
