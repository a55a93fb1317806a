#pragma once

#include "dormant/schedules/month_schedule.h"
#include "ledger/sibling_register.h"

// The month of one employee's planned working time: a click on a date loads the day into the fields below, a click
// on a day without a schedule copies the previous day's into it.

namespace qal {

/// `pok_graf`: opens the month of the employee, whom `employee` names (its number, names and all), and waits.
void pok_graf(FamilyStore& store, const SiblingStaff& employee, int year, int month);

} // namespace qal
