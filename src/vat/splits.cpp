/*
 * Spreads a gross over the VAT rates, so that a typed amount stands and the remainder falls to one
 * later rate. Typing a gross, a net or a VAT amount ends in spread_rest and differs in how many
 * leading rates are kept; "later" means later in all_rates. The 3 % scaling and the vehicle split
 * compute their amounts directly. The functions work on copies and keep no state, so the caller
 * has to store the result.
 */
#include "vat/splits.h"

namespace qal {
namespace {

Amount percent_of(Amount amount, int percentage)
{
    return amount.share(percentage, 100);
}

// The VAT is what the net leaves over, not a second rounded product, so the two add up to the
// gross exactly. At 23 %, 100.00 gives a net of 81.30 and a VAT of 18.70.
NetAndVat from_gross(Amount gross, Rate rate)
{
    const Amount net = gross.share(100, 100 + percent(rate));
    return {net, gross - net};
}

NetAndVat from_net(Amount net, Rate rate)
{
    return {net, percent_of(net, percent(rate))};
}

/// Keeps the first `kept` rates, gives the rest of the gross to the next taker and clears all the others.
VatAmounts spread_rest(VatAmounts amounts, size_t kept, const RateSet& takers)
{
    const auto open = std::span(all_rates).subspan(kept);
    // The clearing has to come before the rest is computed, because net() and vat() sum whatever
    // the rates hold. With a gross of 223.00 and 100.00 + 23.00 kept, the rest is 100.00; a taker
    // at 8 % gets it as 92.59 and 7.41.
    for (Rate rate : open)
        amounts[rate] = {};
    // If none of the open rates is a taker, the rest is given to nobody and the amounts stay
    // unbalanced.
    const auto taker = std::ranges::find_if(open, [&](Rate rate) { return takers.contains(rate); });
    if (taker != open.end())
        amounts[*taker] = from_gross(amounts.gross - amounts.net() - amounts.vat(), *taker);
    return amounts;
}

// A VAT amount is typed to mend a rounding, after the nets, so the rates just below it are left alone.
Rate kept_after_vat_in_new_entry(Rate typed)
{
    // Typing the VAT at 23 % answers 22 %, so with_vat starts looking for a taker after 22 %.
    switch (typed) {
    case Rate::p23:
        return Rate::p22;
    case Rate::p22:
        return Rate::p8;
    case Rate::p8:
        return Rate::p5;
    case Rate::p5:
        return Rate::p0;
    default:
        return Rate::np;
    }
}

} // namespace

Spreading new_entry_spreading()
{
    return {{Rate::p23, Rate::p22, Rate::p8, Rate::p7, Rate::p5, Rate::p0, Rate::zw, Rate::np},
            kept_after_vat_in_new_entry};
}

VatAmounts at_one_rate(Amount gross, Rate rate)
{
    return with_gross(gross, {{rate}});
}

VatAmounts with_gross(Amount gross, const Spreading& spreading)
{
    return spread_rest({.gross = gross}, 0, spreading.takers);
}

VatAmounts with_net(VatAmounts amounts, Rate rate, Amount net, const Spreading& spreading)
{
    amounts[rate] = from_net(net, rate);
    // The typed rate and those before it are kept; later rates are cleared even if they had been
    // typed already.
    return spread_rest(amounts, index_of(rate) + 1, spreading.takers);
}

VatAmounts with_vat(VatAmounts amounts, Rate rate, Amount vat, const Spreading& spreading)
{
    amounts[rate].vat = vat;
    return spread_rest(amounts, index_of(spreading.kept_after_vat(rate)) + 1, spreading.takers);
}

VatAmounts scaled_to_3_percent(VatAmounts amounts)
{
    amounts.gross = percent_of(amounts.gross, 3);
    // The VAT is worked out anew from the reduced net, and the gross is reduced on its own. 123.00
    // with 100.00 + 23.00 at 23 % becomes 3.69 with 3.00 + 0.69.
    for (Rate rate : new_entry_spreading().takers.list())
        amounts[rate] = from_net(percent_of(amounts[rate].net, 3), rate);
    return amounts;
}

VehicleSplit vehicle_split(Amount gross, Rate rate, VehicleUse use)
{
    const Amount half = percent_of(gross, 50);
    // Taken by subtraction, so that the halves add up to the gross even when it does not divide
    // evenly.
    const Amount other_half = gross - half;
    const NetAndVat deductible = from_gross(half, rate);

    VatAmounts amounts{.gross = gross};
    amounts[rate] = deductible;
    amounts[Rate::np].net = other_half;

    // For a gross of 246.00 at 23 %, the deductible half is 100.00 + 23.00 and the other half
    // 123.00. Mixed use gives 75.00 + 92.25 = 167.25 as cost; private ownership gives 20 % of
    // 23.00 + 200.00, which is 44.60. The remainder of the 223.00 net goes to the second part,
    // 55.75 or 178.40.
    const Amount cost = use == VehicleUse::mixed ? percent_of(deductible.net, 75) + percent_of(other_half, 75)
                                                 : percent_of(deductible.vat + from_gross(gross, rate).net, 20);
    return {amounts, {cost, amounts.net() - cost}};
}

} // namespace qal
