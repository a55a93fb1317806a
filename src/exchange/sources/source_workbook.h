#pragma once

#include "platform/files/reading.h"
#include "platform/files/workbook.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"

// The sheets of the outside sources, read by column position. Columns count from 0: A is 0, AQ is 42.

namespace qal {

/// The rows of the first sheet of a source's workbook; one that cannot be read is refused, naming the file.
Read<std::vector<SheetRow>> read_source_workbook(const QString& path);
static_assert(is_file_reader(read_source_workbook));

/// The column of a letter name such as "AQ".
constexpr int column(const char* letters)
{
    int number = 0;
    for (; *letters; ++letters)
        number = number * 26 + (*letters - 'A' + 1);
    return number - 1;
}

/// The cell's text as the sheet shows it; empty beyond the row's last filled cell.
QString cell_text(const SheetRow& row, int column);
/// The cell's amount: a number rounded to the grosz, or a text read as `field_amount` reads it ("1 234,56"); 0 for
/// an empty cell. Nothing for a text that is no amount, or a number beyond any amount, which is a damaged cell.
std::optional<Amount> cell_amount(const SheetRow& row, int column);
/// The same amount, or the file refused at the row (from 1), naming the column and the text.
Read<Amount> sheet_amount(const InputFile& source, const SheetRow& row, qint64 row_number, int column);
/// The cell's number, 0 when it holds none.
double cell_number(const SheetRow& row, int column);
/// A date cell, or a day number counted as the spreadsheet counts them (61 is 1900-03-01); empty for 0 or none.
Date cell_date(const SheetRow& row, int column);

} // namespace qal
