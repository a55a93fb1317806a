#include "settlement/interest.h"

#include <algorithm>

namespace qal {
namespace {

Refusal wrong_periods()
{
    return {"Ustaw poprawnie zakresy obowiązywania odsetek...", "Błędne parametry...", {}, 4};
}

/// The highest-numbered period that holds the day; a period without a start holds none.
std::optional<size_t> period_of(const InterestSettings& rates, Date day)
{
    std::optional<size_t> found;
    for (size_t index = 0; index < rates.periods.size(); ++index) {
        const InterestSettings::Period& period = rates.periods[index];
        if (!period.ods_od.is_empty() && period.ods_od <= day && period.ods_do >= day)
            found = index;
    }
    return found;
}

/// amount × days × rate% ÷ 365, to the grosz.
Amount interest_of(Amount amount, int days, Decimal<2> rate)
{
    return Amount(mul_div(amount, Number{qint64(days) * rate.units(), 2}, Number{365 * 100, 0}, 2));
}

} // namespace

Result<Amount> one_ods(const InterestSettings& settings, Date due, Date paid, Amount amount)
{
    if (paid <= due)
        return Amount();
    // The ends follow from the starts. Those of a stored file may come from a time when a blank row let the period
    // before it run on over the later ones, and the days there would be charged twice.
    InterestSettings rates = settings;
    end_periods(rates.periods);
    const auto first = period_of(rates, due);
    const auto last = period_of(rates, paid);
    if (!first || !last || *last < *first)
        return wrong_periods();
    if (*first == *last)
        return interest_of(amount, due.days_to(paid), rates.periods[*first].ods_pr);

    Amount total;
    for (size_t index = *first; index <= *last; ++index) {
        const InterestSettings::Period& period = rates.periods[index];
        // A period between the two without dates of its own holds no day.
        if (period.ods_od.is_empty() || period.ods_do.is_empty())
            continue;
        const Date from = std::max(due, period.ods_od.plus_days(-1));
        const Date through = std::min(paid, period.ods_do);
        // Periods whose starts do not ascend may hold none of the days.
        if (from < through)
            total += interest_of(amount, from.days_to(through), period.ods_pr);
    }
    return total;
}

Amount licz_odsetki(const InterestSettings& rates, Date due, std::vector<LatePayment>& payments,
                    std::vector<Refusal>* refusals)
{
    Amount total;
    for (LatePayment& payment : payments) {
        const Result<Amount> interest = one_ods(rates, due, payment.paid, payment.amount);
        if (!interest && refusals)
            refusals->push_back(interest.refusal());
        payment.interest = interest ? *interest : Amount();
        total += payment.interest;
    }
    return total;
}

void end_periods(InterestSettings::Periods& periods)
{
    for (size_t row = 0; row < periods.size(); ++row) {
        InterestSettings::Period& period = periods[row];
        if (period.ods_od.is_empty()) {
            period.ods_do = {};
            continue;
        }
        const auto next = std::find_if(periods.begin() + qsizetype(row) + 1, periods.end(),
                                       [](const InterestSettings::Period& later) { return !later.ods_od.is_empty(); });
        period.ods_do = next == periods.end() ? Date(2099, 12, 31) : next->ods_od.plus_days(-1);
    }
}

} // namespace qal
