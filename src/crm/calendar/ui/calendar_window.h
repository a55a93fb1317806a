#pragma once

#include "crm/calendar/calendar.h"

namespace qal {

struct Context;
struct PostingDefaults;

/// What the calendar and its day-schedule editor work with besides the request.
struct CalendarWork {
    QString root;              ///< the working root, which holds the schedules
    CalendarNames names;       ///< read when the work is made
    PostingDefaults& defaults; ///< `glob_data`, which a picked day replaces
    DaySpan span;              ///< `grf_od`, `grf_do`

    /// Reads the names from the context: its company, its book's users and the sibling's employee register.
    static CalendarWork of(Context& context);
};

/// `kalend`: the months of the request, modal. A click on a day or its bars in mode 'D', and a double click in any
/// mode, put the day into `glob_data` and close it; a right click opens the day-schedule editor for that day and the
/// calendar closes with it. Esc and "Rezygnacja" leave `glob_data` as it was. True when a day was picked.
///
///     context.glob_data = due;
///     if (kalend(CalendarWork::of(context), {.date = due, .days = 90, .type = "P", .number = employee, .mode = 'D'}))
///         due = context.glob_data;
bool kalend(const CalendarWork& work, const CalendarRequest& request);

/// `graf_dnia`: the day-schedule editor for a run of days from `date` in one schedule, modal.
void graf_dnia(const CalendarWork& work, Date date, const QString& type, int number);

} // namespace qal
