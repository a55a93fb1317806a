/*
 * Converts between calendar dates and day counts in a calendar where every fourth year is a leap
 * year, and writes a cell's number as text. library_text moves a 1904 count onto the 1900 one,
 * splits it into a day and seconds, and hands the day to library_date. library_date undoes
 * library_day, so the leap rule in both must stay the same.
 */
#include "companions/qal_workbook/library_dates.h"

#include <algorithm>
#include <cmath>

namespace qal::workbook {

qint64 library_day(int year, int month, int day)
{
    static constexpr int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int years = year - 1900;
    // (years + 3) / 4 counts the leap years already over: 0 for 1900, 1 for 1901. 1900-03-01 gives
    // 59 + 1 + 1 - 1 = 60. The month indexes the table, so it must be 1 to 12.
    return qint64(years) * 365 + (years + 3) / 4 + before[month - 1] + (month > 2 && year % 4 == 0) + day - 1;
}

QString library_date(qint64 number)
{
    // Each four years from 1900 have 1461 days and begin with the leap year, which is why the loop
    // starts at 366.
    int year = 1900 + int(number / 1461) * 4;
    number %= 1461;
    for (int length = 366; number >= length; length = year % 4 == 0 ? 366 : 365) {
        number -= length;
        ++year;
    }
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0;
    for (; number >= lengths[month] + (month == 1 && year % 4 == 0); ++month)
        number -= lengths[month] + (month == 1 && year % 4 == 0);
    return QString("%1-%2-%3")
        .arg(year, 4, 10, QChar('0'))
        .arg(month + 1, 2, 10, QChar('0'))
        .arg(number + 1, 2, 10, QChar('0'));
}

bool is_calendar_number(double number, bool days_from_1904)
{
    // The Mac counts the same days 1462 lower.
    constexpr double after_the_last = 2958466;
    // The bound is exclusive, so a time within the last day, 2958465.5, still counts.
    return number >= 0 && number + (days_from_1904 ? 1462 : 0) < after_the_last;
}

QString library_text(double number, Shown shown, bool days_from_1904)
{
    // The Mac counts from 1904-01-01, 1462 days after the first day of the count from 1900.
    const double serial = number + (days_from_1904 ? 1462 : 0);
    const double days = std::floor(serial);
    const qint64 seconds = std::llround((serial - days) * 86400);
    const QString time = QString("%1:%2:%3")
                             .arg(seconds / 3600, 2, 10, QChar('0'))
                             .arg(seconds / 60 % 60, 2, 10, QChar('0'))
                             .arg(seconds % 60, 2, 10, QChar('0'));
    // A serial has 1900-01-01 as 1, library_date has it as 0: 45723 becomes day 45722, 2025-03-07.
    // Serial 0, a bare time, is held at day 0.
    const QString date = library_date(std::max<qint64>(qint64(days) - 1, 0));
    switch (shown) {
    case Shown::time:
        return time;
    case Shown::date_time:
        return date + ' ' + time;
    default:
        return date;
    }
}

} // namespace qal::workbook
