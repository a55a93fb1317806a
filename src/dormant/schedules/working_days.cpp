/*
 * Reads, makes and changes the month rows of the working-day calendar. `init_day` loads a row or
 * makes one with default kinds. `change_kind` and `set_hours` both edit the row through
 * `change_row` and then read it again, so their result is what the book holds even when the change
 * was not made.
 */
#include "dormant/schedules/working_days.h"

#include "platform/values/error.h"
#include "shell/book.h"
#include "shell/dates.h"

namespace qal {
namespace {

std::optional<FreeDay> month_row(const Book& book, int year, int month)
{
    return book.rows(free_day).key(year, month).first();
}

/// Runs one change of the month's row; false when the row is missing or the book stayed busy.
template <class Edit>
bool change_row(Book& book, int year, int month, Edit edit)
{
    try {
        Transaction transaction = book.write();
        // Read inside the transaction, so that the edit starts from the row as it is now and not
        // from the one on the screen.
        auto row = month_row(book, year, month);
        if (!row)
            return false;
        edit(*row);
        book.update(FREE_DAY, *row);
        transaction.commit();
        return true;
    } catch (const Error& error) {
        // Only a busy book counts as "not changed"; other errors go on to the caller.
        if (error.kind() != ErrorKind::busy)
            throw;
        return false;
    }
}

// A missing row is replaced by one with the key alone, whose days then read as working days.
FreeDay stored_or_key(const Book& book, int year, int month)
{
    return month_row(book, year, month).value_or(FreeDay{.rok = year, .miesiac = month});
}

} // namespace

DayKind default_kind(Date day)
{
    const int month = day.month();
    const int number = day.day();
    const bool fixed = (month == 12 && (number == 25 || number == 26)) || (month == 1 && number == 1) ||
                       (month == 5 && number == 3) || (month == 11 && (number == 1 || number == 11));
    // Saturdays come out as working days; a fixed holiday counts on whatever weekday it falls.
    return fixed || day.day_of_week() == 7 ? DayKind::holiday : DayKind::working;
}

DayKind kind_of(const FreeDay& row, int day)
{
    // The day must lie between 1 and 31, as the index is not checked.
    const DayKind kind = row.*month_days<FreeDay>[day - 1].kind;
    return kind.is_empty() ? DayKind::working : kind;
}

CalendarMonth init_day(Book& book, int year, int month)
{
    CalendarMonth shown{.il_days = dni_mies(year, month)};
    if (auto row = month_row(book, year, month)) {
        shown.row = *row;
        for (int day = 1; day <= 31; ++day)
            shown.mies_line += kind_of(*row, day).text();
        return shown;
    }

    FreeDay made{.rok = year, .miesiac = month};
    for (int day = 1; day <= 31; ++day) {
        // A date is built only for days that exist: in a February of 28 days, 29 to 31 get the
        // mark for days past the month's end.
        const DayKind kind = day <= shown.il_days ? default_kind(Date(year, month, day)) : DayKind::past_month_end;
        made.*month_days<FreeDay>[day - 1].kind = kind;
        shown.mies_line += kind.text();
    }
    try {
        Transaction transaction = book.write();
        // Another copy may have made the row since it was sought.
        if (auto row = month_row(book, year, month))
            made = *row;
        else
            made.recno = book.insert(FREE_DAY, made);
        transaction.commit();
        shown.row = made;
    } catch (const Error& error) {
        if (error.kind() != ErrorKind::busy)
            throw;
        // The book stayed busy, so nothing was stored; `mies_line` still shows the default kinds.
        shown.row = FreeDay{.rok = year, .miesiac = month};
    }
    return shown;
}

DayKind next_kind(DayKind kind)
{
    if (kind.is_empty() || kind.is_working())
        return DayKind::day_off;
    return kind.is_day_off() ? DayKind::holiday : DayKind::working;
}

DayKind change_kind(Book& book, int year, int month, int day)
{
    change_row(book, year, month, [day](FreeDay& row) {
        DayKind& kind = row.*month_days<FreeDay>[day - 1].kind;
        // Steps on from the kind found in the transaction, so a change made meanwhile by another
        // copy is not overwritten by an outdated one.
        kind = next_kind(kind);
    });
    return kind_of(stored_or_key(book, year, month), day);
}

FreeDay set_hours(Book& book, int year, int month, int day, const QString& from, const QString& to)
{
    change_row(book, year, month, [&](FreeDay& row) {
        // The first week sets the same weekday of the later weeks.
        for (int set = day; set <= 31; set += 7) {
            row.*month_days<FreeDay>[set - 1].from = from.left(5);
            row.*month_days<FreeDay>[set - 1].to = to.left(5);
            if (day > 7)
                break;
        }
    });
    return stored_or_key(book, year, month);
}

} // namespace qal
