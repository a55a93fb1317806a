#pragma once

#include "companions/qal_workbook/number_formats.h"

#include <QString>

namespace qal::workbook {

/// A day as the library counts days: from 1900-01-01 as day 0, every fourth year a leap year, 1900 and 2100 among
/// them. The reader keeps the library's calendar, so that a sheet reads as it always has.
qint64 library_day(int year, int month, int day);
/// The day `number` of the library's calendar as yyyy-mm-dd.
QString library_date(qint64 number);

/// Whether a number lies within the days that a spreadsheet shows, 0 to 2958465 (9999-12-31 in its count from 1900):
/// a format shows no other as a day or a time.
bool is_calendar_number(double number, bool days_from_1904);

/// A number of the calendar that a cell's format shows as `shown`, as the library writes such a cell: "2025-03-07",
/// "2025-03-07 13:26:24" or "13:26:24".
QString library_text(double number, Shown shown, bool days_from_1904);

} // namespace qal::workbook
