#pragma once

#include "platform/files/reading.h"

#include <optional>
#include <vector>

namespace qal {

/// A cell of a sheet: its text as the sheet shows it plainly, and its number when it holds one.
struct SheetCell {
    QString text;                 ///< a number in plain form ("201", "12.5"), a date as yyyy-mm-dd
    std::optional<double> number; ///< for a number cell only
};

/// A row of a sheet, by position from the first column, up to its last filled cell; empty cells are empty texts.
using SheetRow = std::vector<SheetCell>;

/// The rows of the first sheet of an Excel 5 or Excel 97 workbook, from the first. The library opens the file by
/// its path; a workbook that it refuses is unreadable as a whole, never an empty sheet.
Read<std::vector<SheetRow>> read_first_sheet(const QString& path);

} // namespace qal
