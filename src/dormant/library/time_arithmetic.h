#pragma once

#include "platform/values/date.h"

#include <array>

// The hour arithmetic of the family's appointment and CRM programs: a day's slots run from 06:00 to 22:59, so a time
// outside them falls back to the first slot.

namespace qal {

/// The time `minutes` after `start` ("hh:mm"). A start with a blank is 06:00, its hour above 21 counts as 6 and its
/// minutes above 59 as 0; an end past 22:59 falls back to "06:00".
QString new_godz(const QString& start, int minutes);

/// "godzin: 2 minut: 15" from t2 to t1; "po terminie - " before it when t1 is the earlier.
QString dif_time(const DateTime& t1, const DateTime& t2);

/// A time of day as its hours, minutes and seconds.
struct ClockTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

/// The hours from `start` to `end`, as a fraction; negative when the end comes first.
double count_godz(ClockTime start, ClockTime end);

/// Whether any of the times is set, and none of those set falls on a day before `day`.
bool test_first_c(const std::array<DateTime, 3>& times, Date day);

} // namespace qal
