#pragma once

#include "platform/values/date.h"
#include "platform/values/decimal.h"
#include "platform/values/result.h"
#include "shell/family/family_store.h"
#include "shell/family/schedules.h"

#include <vector>

// One employee's planned working time for a month, a day a row, as the service system's employee card shows it.

namespace qal {

/// A day of the month view.
struct ScheduleDay {
    Date date;
    QString date_text; ///< "2024.02.05 - poniedziałek "
    QString schedule;  ///< "08:00 - 16:00     -    8.0 h", or "brak danych"
};

/// The days of the month with the employee's first `GRAF` row of each.
std::vector<ScheduleDay> month_schedule(const FamilyStore& store, int employee, int year, int month);

/// A day's schedule as the view shows it: the start, the end and the hours; without the end when `with_end` is false.
QString schedule_text(const WorkTime& row, bool with_end = true);

/// The employee's first row of a day.
std::optional<WorkTime> day_schedule(const FamilyStore& store, int employee, Date date);

/// The hours of a length in minutes, rounded to one decimal.
Decimal<1> hours_of(int minutes);

/// Gives a day without a schedule the previous day's (across a month's end too). Nothing when the day has one or
/// the day before has none; the new row once it is stored.
Result<std::optional<WorkTime>> copy_previous_day(FamilyStore& store, int employee, Date date);

/// What a refusal of `store_day` names.
enum class DayPart { start, hours };

/// Stores a day's start and hours in the employee's first row of the day, or in a new one. Refuses a start that is
/// no time of day and hours outside 0 to 24.
Result<WorkTime> store_day(FamilyStore& store, int employee, Date date, const QString& start, Decimal<1> hours);

} // namespace qal
