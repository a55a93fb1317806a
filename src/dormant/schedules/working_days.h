#pragma once

#include "shell/day_kind.h"
#include "shell/tables/calendar.h"

namespace qal {

class Book;

// The working-day calendar keeps one row a month in the year book's `FREE_DAY`: for each day its kind and its
// working hours. Every change is written at once, as one transaction; when another copy holds the book up for longer
// than a moment, the change is not made and the calendar shows what is stored.

/// A month as the calendar shows it.
struct CalendarMonth {
    int il_days = 0;   ///< the number of days of the month
    QString mies_line; ///< the 31 kinds, "*" past the month's end and a blank read as "R"
    FreeDay row;       ///< as stored; a row that could not be made has the month's key alone
};

/// The kind that a day gets by default: holidays on Sundays and the fixed holidays, else a working day.
DayKind default_kind(Date day);
/// Loads a month, making its row with the default kinds when it has none.
CalendarMonth init_day(Book& book, int year, int month);

/// The kind that follows a stored one: a blank or a working day becomes a day off, a day off a holiday, anything
/// else a working day.
DayKind next_kind(DayKind kind);
/// Gives the day the kind that follows its stored one, and returns the kind stored afterwards.
DayKind change_kind(Book& book, int year, int month, int day);
/// Sets the working hours of a day (texts of five characters), and of days 1 to 7 also of the same weekday in the
/// later weeks up to day 31, whatever the month's length. Returns the row as stored afterwards.
FreeDay set_hours(Book& book, int year, int month, int day, const QString& from, const QString& to);

/// A day's kind in a row, a blank read as a working day.
DayKind kind_of(const FreeDay& row, int day);

} // namespace qal
