/*
 * Checks how a gross amount is divided into net and VAT per rate, against texts worked out by
 * hand. Each table builds its outcomes in place, and a loop renders them as text and compares,
 * also asking whether the parts still add up to the gross. The first two tests share one rule:
 * parts at rates before the edited one stay, later ones are dropped, and the rest goes to a later
 * rate that can take it.
 */
#include "support/values.h"
#include "vat/rate_switches.h"
#include "vat/splits.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace qal {
namespace {

using enum Rate;

/// The parts that are not zero, as "23: 100.00 23.00; np: 5.00 0.00".
std::string parts(const VatAmounts& amounts)
{
    QStringList texts;
    // Parts of zero net and zero VAT are left out, so a text that omits a rate also asserts that
    // nothing was put there.
    for (Rate rate : all_rates)
        if (amounts[rate] != NetAndVat())
            texts << rate_key(rate) + ": " + amounts[rate].net.text() + ' ' + amounts[rate].vat.text();
    return texts.join("; ").toStdString();
}

struct Case {
    VatAmounts outcome;
    const char* parts;
    bool balanced = true;
};

void expect_cases(std::initializer_list<Case> cases)
{
    for (const Case& each : cases) {
        EXPECT_EQ(parts(each.outcome), each.parts);
        EXPECT_EQ(each.outcome.balanced(), each.balanced) << each.parts;
    }
}

TEST(Splits, SpreadANewEntryOverItsEightRates)
{
    const Spreading form = new_entry_spreading();
    const VatAmounts whole = with_gross(1230.00_zl, form);
    // A net of 500.00 at 23 % uses 615.00 of 1230.00, and the other 615.00 becomes 504.10 + 110.90
    // at 22 %. A typed tax passes its rest elsewhere: from 23 to 8, not 22. After np no rate takes
    // the rest, so the outcome stays unbalanced.
    expect_cases({
        {with_gross(1000.00_zl, form), "23: 813.01 186.99"},
        {with_gross(-1000.00_zl, form), "23: -813.01 -186.99"},
        {at_one_rate(1000.00_zl, p8), "8: 925.93 74.07"},
        {with_net(whole, p23, 500.00_zl, form), "23: 500.00 115.00; 22: 504.10 110.90"},
        {with_net(whole, p23, 1100.00_zl, form), "23: 1100.00 253.00; 22: -100.82 -22.18"},
        {with_net({.gross = 0.62_zl}, p23, 0.50_zl, form), "23: 0.50 0.12"},
        {with_net({.gross = -0.62_zl}, p23, -0.50_zl, form), "23: -0.50 -0.12"},
        {with_net({.gross = 110.00_zl}, p5, 100.00_zl, form), "5: 100.00 5.00; 0: 5.00 0.00"},
        {with_net(whole, np, 1.00_zl, form), "23: 1000.00 230.00; np: 1.00 0.00", false},
        {with_vat(whole, p23, 230.01_zl, form), "23: 1000.00 230.01; 8: -0.01 0.00"},
        {with_vat(whole, p22, 1.07_zl, form), "23: 1000.00 230.00; 22: 0.00 1.07; 7: -1.00 -0.07"},
        {with_vat(whole, p8, 1.00_zl, form), "23: 1000.00 230.00; 8: 0.00 1.00; 0: -1.00 0.00"},
        {with_vat(whole, p7, 1.00_zl, form), "23: 1000.00 230.00; 7: 0.00 1.00", false},
        {with_vat(whole, p5, 1.00_zl, form), "23: 1000.00 230.00; 5: 0.00 1.00; zw: -1.00 0.00"},
    });
}

TEST(Splits, GiveTheRestOfACorrectionOnlyToDisplayedTypableRates)
{
    VatSwitches switches;
    const Spreading usual{correction_takers(switches)};
    for (Rate rate : {p23, p22, p8, p6})
        flip_typing(switches, rate);
    const Spreading flipped{correction_takers(switches)};
    const VatAmounts two_rates = with_net({.gross = 1500.00_zl}, p23, 1000.00_zl, flipped);
    // With the default switches 122.00 falls to 22. After the flips, 1500.00 less 1230.00 leaves
    // 270.00, which skips 22 and becomes 250.00 + 20.00 at 8.
    expect_cases({
        {with_gross(122.00_zl, usual), "22: 100.00 22.00"},
        {two_rates, "23: 1000.00 230.00; 8: 250.00 20.00"},
        {with_vat(two_rates, p23, 229.99_zl, flipped), "23: 1000.00 229.99; 8: 250.01 20.00"},
        {with_net(at_one_rate(117.00_zl, p17), p7, 100.00_zl, flipped),
         "17: 100.00 17.00; 7: 100.00 7.00; 0: -107.00 0.00"},
        {with_net(at_one_rate(117.00_zl, p17), p23, 0.00_zl, flipped), "8: 108.33 8.67"},
        {with_net({.gross = 10.00_zl}, zw, 4.00_zl, flipped), "zw: 4.00 0.00", false},
    });
}

TEST(Splits, ScaleToThreePercent)
{
    // 10.07 holds 8.19 + 1.88; 3 % of each rounds to 0.25 + 0.06 = 0.31, but 3 % of the gross to
    // 0.30, hence the imbalance.
    expect_cases({
        {scaled_to_3_percent(at_one_rate(1230.00_zl, p23)), "23: 30.00 6.90"},
        {scaled_to_3_percent(at_one_rate(10.07_zl, p23)), "23: 0.25 0.06", false},
        {scaled_to_3_percent(at_one_rate(117.00_zl, p17)), "17: 100.00 17.00", false},
    });
}

TEST(Splits, DivideTheRunningCostOfAVehicle)
{
    using enum VehicleUse;
    // Half the gross goes to np, the other half is divided at the rate. The costs share net plus
    // np: of 500.00 + 615.00 = 1115.00, mixed use gives 75 % = 836.25 and the remainder 278.75.
    const struct {
        VehicleSplit split;
        const char* parts;
        VehicleCosts costs;
    } cases[] = {
        {vehicle_split(1230.00_zl, p23, mixed), "23: 500.00 115.00; np: 615.00 0.00", {836.25_zl, 278.75_zl}},
        {vehicle_split(1230.00_zl, p8, mixed), "8: 569.44 45.56; np: 615.00 0.00", {888.33_zl, 296.11_zl}},
        {vehicle_split(1080.00_zl, p8, privately_owned), "8: 500.00 40.00; np: 540.00 0.00", {208.00_zl, 832.00_zl}},
        {vehicle_split(-100.01_zl, p23, mixed), "23: -40.66 -9.35; np: -50.00 0.00", {-68.00_zl, -22.66_zl}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(parts(each.split.amounts), each.parts);
        EXPECT_EQ(each.split.costs, each.costs) << each.parts;
        EXPECT_TRUE(each.split.amounts.balanced());
    }
}

} // namespace
} // namespace qal
