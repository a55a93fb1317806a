/*
 * Gives the rates their percentages and texts, and sums VAT amounts over them. The order of `Rate`
 * carries the lookups and comparisons here.
 */
#include "vat/amounts.h"

namespace qal {

int percent(Rate rate)
{
    // Thirteen values fill sixteen places; the language sets the last three, for `p0`, `zw` and
    // `np`, to 0. The order must follow `all_rates`.
    static constexpr std::array<int, all_rates.size()> percents{24, 23, 22, 17, 12, 9, 8, 7, 6, 5, 4, 3, 2};
    return percents[index_of(rate)];
}

QString rate_key(Rate rate)
{
    // "zw" and "np" are picked out first, as their percentage of 0 would make them read "0".
    return rate == Rate::zw ? "zw" : rate == Rate::np ? "np" : QString::number(percent(rate));
}

QString rate_caption(Rate rate)
{
    return rate <= Rate::p0 ? rate_key(rate) + '%' : rate_key(rate);
}

RateSet::RateSet(std::initializer_list<Rate> rates)
{
    for (Rate rate : rates)
        set(rate);
}

std::vector<Rate> RateSet::list() const
{
    std::vector<Rate> rates;
    // Walking `all_rates` gives the list its fixed order, however the set was filled.
    std::ranges::copy_if(all_rates, std::back_inserter(rates), [this](Rate rate) { return contains(rate); });
    return rates;
}

Amount VatAmounts::net() const
{
    Amount sum;
    for (const NetAndVat& part : parts)
        sum += part.net;
    return sum;
}

Amount VatAmounts::vat() const
{
    Amount sum;
    for (const NetAndVat& part : parts)
        sum += part.vat;
    return sum;
}

VatAmounts& VatAmounts::operator+=(const VatAmounts& other)
{
    gross += other.gross;
    for (Rate rate : all_rates) {
        (*this)[rate].net += other[rate].net;
        (*this)[rate].vat += other[rate].vat;
    }
    return *this;
}

} // namespace qal
