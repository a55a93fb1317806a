#pragma once

#include "companions/qal_workbook/workbook_stream.h"

#include <QByteArray>

namespace qal::workbook {

/// How a number format shows a number: plainly, or as a day, a time of day, or both.
enum class Shown { number, date, time, date_time };

/// What a number format shows: "yyyy\.mm\.dd" a date, "hh:mm" a time, "0.00" and "General" a number.
Shown shown_by(const QByteArray& format);
/// Whether a number format shows a date or a time.
inline bool is_date_format(const QByteArray& format)
{
    return shown_by(format) != Shown::number;
}

/// What the cell format numbered `cell_format` shows, by the workbook's own number formats or the built-in ones.
Shown shown_as(const Globals& globals, int cell_format);

} // namespace qal::workbook
