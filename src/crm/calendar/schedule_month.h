#pragma once

#include "shell/family/schedules.h"

class QString;

namespace qal {

class FamilyStore;

/// What a schedule says of one day: its kind ("R" working day, "W" day off, "S" holiday, blank none) and its hours,
/// texts hh:mm kept as they were typed.
struct ScheduleDay {
    DayKind kind;
    QString from;
    QString to;

    bool operator==(const ScheduleDay&) const = default;
};

/// The day of the month's row, counted from 1.
ScheduleDay day_of(const DayMonth& month, int day);
void set_day(DayMonth& month, int day, const ScheduleDay& schedule);

/// The firm's month as it stands until somebody changes it: holidays on 1 January, 1 and 3 May, 1 November and
/// 25 and 26 December and on every Sunday, Saturdays off from 10:00 to 14:00, other days from 08:00 to 16:00.
DayMonth default_month(int year, int month);

/// A schedule type as the calendar reads it: an empty one is the firm's.
ScheduleType schedule_type(const QString& type);

/// The month's row of a schedule, if the store has it.
std::optional<DayMonth> find_month(const FamilyStore& store, int year, int month, const QString& type, int number);

/// `dod_kal_m`: makes sure that the schedule has its month's row. The firm's (whose number is always 0) is made
/// from `default_month`; any other is made as a copy of the firm's, which is made first when it is missing. True
/// when the row is there afterwards; a store without the table does nothing and gives true.
bool dod_kal_m(FamilyStore& store, int year, int month, const QString& type, int number);

} // namespace qal
