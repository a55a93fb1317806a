#pragma once

#include "ledger/sibling_register.h"
#include "platform/values/date.h"
#include "shell/installation.h"
#include "shell/tables/users.h"

#include <array>
#include <optional>
#include <vector>

// The calendar of a schedule: whole months of day cells, each with its kind or hours and, for an employee or a
// workstation, its working time and appointments as bars on a time line across the cell.

namespace qal {

class FamilyStore;

/// What the calendar is opened for (`kalend`).
struct CalendarRequest {
    Date date;    ///< any day of the first month shown
    int days = 0; ///< the last month shown is that of `date` plus so many days
    QString type; ///< `pole_typ`: "F" the firm (also when empty), "P" an employee, "D" a department, "M" a workstation
    int number = 0;   ///< `pole_kto`: whose schedule; 0 for the firm
    QChar mode = 'C'; ///< `pole_zwrot`: 'D' picks a date and closes
};

/// The part of the day that a cell's width stands for (`grf_od`, `grf_do`), texts hh:mm.
struct DaySpan {
    QString from = "06:00";
    QString to = "22:00";
};

/// What the captions and tips name, read by the opener.
struct CalendarNames {
    CompanyLines company;
    std::optional<std::vector<SiblingEmployee>> employees; ///< the sibling's register, when there is one
    std::vector<Kod> users;                                ///< the book's users
};

/// The width of a day cell in pixels, which the bars and ticks divide among the span's minutes.
inline constexpr int calendar_cell_width = 120;

/// A bar's place across its cell, in pixels from the cell's left edge.
struct BarExtent {
    int left = 0;
    int width = 0;

    bool operator==(const BarExtent&) const = default;
};

/// Where a bar from `start` to `end` (minutes from the day's midnight) lies across a cell of `width` pixels that stands
/// for the span: cut to the span, or nothing when it lies wholly outside it or the span is empty.
std::optional<BarExtent> bar_extent(int start, int end, int span_start, int span_end, int width = calendar_cell_width);

/// Minutes from midnight of a text hh:mm as typed; what is not a digit counts as 0, so "25:70" is 1570.
int minutes_of(const QString& hours);
/// Minutes as a clock time hh:mm, past midnight starting again from 00:00.
QString clock_time(int minutes);

/// A bar of a day: 0 the working time, then the appointments in their order.
struct CalendarBar {
    int number = 0;
    BarExtent extent;
    QString typ;          ///< the appointment's type, "1" to "4"; empty for the working time
    bool rounded = false; ///< tied to a work order
    QString tip;          ///< lines separated by a carriage return
};

/// An hour tick on the cell's bottom edge.
struct CalendarTick {
    int left = 0;
    bool major = false; ///< 12:00, 15:00 and 18:00
};

/// How a day cell is coloured.
enum class DayLook { ordinary, holiday, day_off, absent };

struct CalendarDay {
    Date date;
    QString text; ///< the kind, the hours or the absence, at the cell's top left
    DayLook look = DayLook::ordinary;
    std::vector<CalendarBar> bars;
    std::vector<CalendarTick> ticks;
};

/// A row of a month, Monday first; a week number of 0 is not shown (a month's first row).
struct CalendarWeek {
    int number = 0;
    std::array<std::optional<CalendarDay>, 7> days;
};

struct CalendarMonth {
    int year = 0;
    int month = 0;
    std::vector<CalendarWeek> weeks;
};

struct CalendarLayout {
    QString caption;
    std::vector<CalendarMonth> months;
};

/// The week of the year with Monday as its first day and week 1 the one that holds 1 January.
int calendar_week(Date date);

/// Lays the calendar out. Each day of its months makes sure that the schedule has the month's row (`dod_kal_m`),
/// and deletes one row of that month that has no type, as an older working-day calendar left them; all of it in one
/// transaction. Without a store the days show no kinds and no bars.
CalendarLayout lay_out_calendar(FamilyStore* store, const CalendarRequest& request, const CalendarNames& names,
                                const DaySpan& span = {});

} // namespace qal
