/*
 * Derives the sets of rates that screens offer from two arrays of switches, both indexed by
 * `index_of`: `vtst_v` governs display and `vtst` typing. The correction and summary lists start
 * from the displayed rates and cut them to the room available.
 */
#include "vat/rate_switches.h"

namespace qal {
namespace {

constexpr int rate_rows = 11;

RateSet switched_on(const std::array<bool, all_rates.size()>& switches)
{
    RateSet rates;
    for (Rate rate : all_rates)
        rates.set(rate, switches[index_of(rate)]);
    return rates;
}

} // namespace

RateSet displayed_rates(const VatSwitches& switches)
{
    return switched_on(switches.vtst_v);
}

RateSet typable_rates(const VatSwitches& switches)
{
    return switched_on(switches.vtst);
}

void display_main_rates(VatSwitches& switches, const VatRates& in_force)
{
    // This only switches on: every rate with either percentage is shown, and the other switches
    // stay as they are.
    for (Rate rate : all_rates)
        if (percent(rate) == in_force.glob_vat_a || percent(rate) == in_force.glob_vat_b)
            switches.vtst_v[index_of(rate)] = true;
}

void flip_typing(VatSwitches& switches, Rate rate)
{
    switches.vtst[index_of(rate)] = !switches.vtst[index_of(rate)];
}

Result<> choose_displayed_rates(VatSwitches& switches, const RateSet& chosen)
{
    // The count is checked before any switch changes, so a refusal leaves them all alone. It
    // includes untaxed rates, though only taxed ones are stored below.
    if (chosen.size() != rate_rows)
        return Refusal{"Musisz zaznaczyć dokładnie 11 stawek...",
                       QString("Zaznaczyłeś %1 stawek... Nic z tego...").arg(chosen.size()),
                       {},
                       4};
    for (Rate rate : all_rates)
        if (is_taxed(rate))
            switches.vtst_v[index_of(rate)] = chosen.contains(rate);
    return {};
}

RateSet correction_rates(const VatSwitches& switches)
{
    RateSet rows;
    for (Rate rate : displayed_rates(switches).list())
        rows.set(rate, rows.size() < rate_rows);
    return rows;
}

RateSet correction_takers(const VatSwitches& switches)
{
    RateSet takers;
    // A rate needs both a row and its typing switch; one that is typable but has no row drops out.
    for (Rate rate : correction_rates(switches).list())
        takers.set(rate, switches.vtst[index_of(rate)]);
    return takers;
}

std::vector<Rate> summary_rates(const VatSwitches& switches)
{
    std::vector<Rate> rates = displayed_rates(switches).list();
    // Untaxed rates go before the cut, or they would use up columns. The minimum keeps `resize`
    // from padding a short list: 10 taxed rates become 8, while 5 stay 5.
    std::erase_if(rates, std::not_fn(is_taxed));
    rates.resize(std::min(rates.size(), summary_columns));
    return rates;
}

} // namespace qal
