#pragma once

#include "crm/calendar/schedule_month.h"
#include "platform/values/date.h"

#include <array>

namespace qal {

class FamilyStore;

/// What the day-schedule editor writes: a kind and hours for the chosen weekdays of a run of days.
struct DayScheduleRun {
    Date first;
    int days = 1; ///< 1 to 99
    DayKind kind = DayKind::working;
    QString from;                      ///< as typed, hh:mm
    QString to;                        ///< as typed, hh:mm
    std::array<bool, 7> weekdays = {}; ///< Monday first
};

/// What the editor proposes for a day: a holiday of one day on a Sunday, else a working day of 30 days with the
/// schedule's stored hours, or "00:00" when the store has no row for the month.
DayScheduleRun propose_day_schedule(const FamilyStore* store, Date date, const QString& type, int number);

/// The hours that a working day is written with: the start no earlier than "00:00" and the end within "00:01" and
/// "23:59", compared as texts, so that blanks and hours such as 25:70 never stop it.
ScheduleDay working_day(const QString& from, const QString& to);

/// Writes the run's days into the schedule's month rows, making a missing row with no day set; one transaction.
void write_day_schedule(FamilyStore& store, const QString& type, int number, const DayScheduleRun& run);

} // namespace qal
