#pragma once

#include "platform/values/result.h"
#include "shell/settings/settlement_settings.h"

// Statutory interest for late payment, in whole grosze: every day from the day after the due date through the day of
// payment is charged once, at the yearly rate of the period that holds it, over a year of 365 days. Each period's
// share is rounded on its own, halves away from zero, and the shares are added.

namespace qal {

/// The interest that a payment of `amount` made on `paid` carries for a charge due on `due`: 0 when it was not late,
/// negative for a negative amount. Refused when either date lies in no period, or the payment's period comes before
/// the due date's; the caller shows that and counts the payment's interest as 0.
Result<Amount> one_ods(const InterestSettings& rates, Date due, Date paid, Amount amount);

/// A payment of a charge and, once computed, the interest it carries.
struct LatePayment {
    Date paid;
    Amount amount;
    Amount interest;
};

/// The interest of all payments of a charge due on `due`: each payment's interest is stored with it and the total
/// returned. A payment whose interest is refused carries 0, and its refusal is added to `refusals`.
Amount licz_odsetki(const InterestSettings& rates, Date due, std::vector<LatePayment>& payments,
                    std::vector<Refusal>* refusals = nullptr);

/// Ends each period the day before the next period that has a start; the last one runs to 2099.12.31. A period
/// without a start gets no end either, and holds no day.
void end_periods(InterestSettings::Periods& periods);

} // namespace qal
