#pragma once

#include "ledger/sibling_register.h"
#include "platform/values/date.h"
#include "platform/values/result.h"
#include "shell/family/family_store.h"
#include "shell/family/schedules.h"

#include <optional>
#include <vector>

// One day of the service system's reservations, per employee: the planned work from `GRAF`, the reservations from
// `SCH`, the firm's working hours from `DAY`. The board draws it; these are its rules.

namespace qal {

/// An employee with a column on the board.
struct BoardEmployee {
    QString nazwa; ///< the short name, trimmed
    int grupa = 0; ///< groups are numbered from 1 in the order of the register
    int kod = 0;
};

/// Only so many employees get a column, a bar and a label in the board's windows.
inline constexpr int board_columns = 30;
/// The board's half-hour marks, "06:00" to "22:30"; the axis shows all but the last.
inline constexpr int time_marks = 34;

/// The employees of the register who take part in the schedule (`plan` "T"), in the register's group order.
std::vector<BoardEmployee> board_employees(const std::vector<SiblingStaff>& staff);
/// The ones that get a column.
std::span<const BoardEmployee> board_columns_of(const std::vector<BoardEmployee>& employees);

/// Whether a text is a time of day as hh:mm.
bool is_time_of_day(const QString& time);

/// The mark of a half-hour row: 0 is "06:00".
QString time_mark(int row);
/// The half-hour row that holds a time (its first five characters, hh:mm); nothing before 06:00 or from 22:30.
std::optional<int> time_row(const QString& time);

/// The firm's working hours of a day, "00:00" to "00:00" without a month row.
struct WorkingHours {
    QString from = "00:00";
    QString to = "00:00";
    bool holiday = false; ///< the day's kind is "S"
    /// The length in minutes; 0 when the end is not after the start.
    int minutes() const;
};
/// From the first `DAY` row of the date's month in key order.
WorkingHours working_hours(const FamilyStore& store, Date date);

/// How a reservation names a client of `KLI`: the firm's name, else the person's; empty for an unknown number.
QString client_description(const FamilyStore& store, int kod);

/// A reservation's text: date, start, length and client.
QString reservation_text(const Appointment& row);

/// A bar of an employee's column.
struct Bar {
    int column = 0;          ///< the employee's index on the board
    bool reservation = true; ///< a red reservation; false for the planned work in green
    RecordNo recno = 0;      ///< the reservation's row; 0 for planned work
    QString godzina;
    int minutes = 0;
    QString comment; ///< the trimmed description
    QString text;    ///< `reservation_text`
};
/// The bars of a day, the reservations of each column before its planned work.
std::vector<Bar> day_bars(const FamilyStore& store, std::span<const BoardEmployee> columns, Date date);

/// Gives the reservation to another employee. Refused when the row is gone or the store cannot be written.
Result<> move_reservation(FamilyStore& store, RecordNo recno, int employee);

/// What the new-reservation window takes.
struct NewReservation {
    Date data;
    QString godzina;
    int czas = 0;
    int klient = 0;
    QString kln_opis;
    QString opis;
    std::vector<int> employees; ///< one row for each, with the same registration time
};
/// Stores one `SCH` row per chosen employee, all or none. Refuses a reservation without an employee, a start that is
/// no time of day or a length that is not positive.
Result<> add_reservation(FamilyStore& store, const NewReservation& reservation, DateTime now, const QString& user);

/// A row of the visit list.
struct Visit {
    QString registered; ///< yyyy.mm.dd hh:mm:ss
    QString godzina;
    int czas = 0;
    int pracownik = 0;
    QString kln_opis;
    QString opis;
};
/// The reservations of a date in order of start and registration.
std::vector<Visit> visit_list(const FamilyStore& store, Date date);

/// A line of the day list.
struct DayLine {
    Date date;
    QString line; ///< exactly 100 characters
    bool reservable = true;
};
/// Every day of the month and the first 21 of the next.
std::vector<DayLine> day_list(const FamilyStore& store, int year, int month);

} // namespace qal
