#pragma once

#include "platform/values/result.h"
#include "shell/settings/vat_switches.h"
#include "shell/vat_rates.h"
#include "vat/amounts.h"

namespace qal {

/// The rates whose display switch is on.
RateSet displayed_rates(const VatSwitches& switches);
/// The rates whose amounts may be typed in a correction.
RateSet typable_rates(const VatSwitches& switches);

/// Switches on the display of the two main rates, which may never be hidden.
void display_main_rates(VatSwitches& switches, const VatRates& in_force);
/// Turns a rate's typing switch over.
void flip_typing(VatSwitches& switches, Rate rate);
/// Sets the display switches of the taxed rates, provided that exactly eleven rates are chosen in all.
Result<> choose_displayed_rates(VatSwitches& switches, const RateSet& chosen);

/// The rates that get a row in a correction: the first eleven displayed.
RateSet correction_rates(const VatSwitches& switches);
/// Those of them that may be given the rest of the gross.
RateSet correction_takers(const VatSwitches& switches);

/// How many taxed rates the summary of a register has room for.
inline constexpr size_t summary_columns = 8;
/// The taxed rates that get one of those columns.
std::vector<Rate> summary_rates(const VatSwitches& switches);

} // namespace qal
