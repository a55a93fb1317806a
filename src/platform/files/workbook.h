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

/// The rows of the first sheet of an Excel 5 or Excel 97 workbook, from the first; the one way that the program
/// reads a workbook. The library that reads them can crash on a damaged file, so our reader program `qal-workbook`
/// reads it in a process of its own and hands the rows over. A workbook that it refuses, a crash, a reader that does
/// not end within `workbook_time_limit` or cannot be found: the file is unreadable as a whole, never an empty sheet.
Read<std::vector<SheetRow>> read_first_sheet(const QString& path);
static_assert(is_file_reader(read_first_sheet));

/// The reader program, beside the running binary.
std::optional<QString> workbook_reader_program();

/// From now on the reader program is sought in `folder` rather than beside the running binary: a test runs from a
/// folder of its own, and uses the reader that the build put beside the program.
void seek_workbook_reader_in(const QString& folder);

struct ProgramRun;
/// What a run of the reader gave for the file: its rows, the reason that it gave, or for any other ending (a crash,
/// another status, a stream cut short) the file named as unreadable.
Read<std::vector<SheetRow>> rows_of_reader_run(const InputFile& source, const ProgramRun& run);
static_assert(is_file_reader(rows_of_reader_run));

/// The exit status of the reader for a workbook that it refuses, with the reason on its error stream.
inline constexpr int unreadable_workbook_status = 2;

} // namespace qal
