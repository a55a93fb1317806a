#pragma once

#include "platform/files/workbook.h"

#include <QByteArray>

namespace qal {

// How the workbook reader hands a sheet to the program that started it, on its standard output: a first line
// "qal-sheet 1", then one line per row with its cells separated by tabs, and a last line "end" with the number of
// rows. A cell is empty, "n" and a number, or "t" and a text in UTF-8 whose backslashes, tabs and line breaks are
// written \\, \t, \n and \r. The last line shows that nothing was lost on the way.

/// The rows as the reader writes them.
QByteArray sheet_stream(const std::vector<SheetRow>& rows);

/// The rows back; nothing when the stream is cut short or not of this form.
std::optional<std::vector<SheetRow>> rows_of_sheet_stream(QByteArrayView stream);

} // namespace qal
