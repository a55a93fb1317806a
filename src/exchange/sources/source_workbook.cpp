/*
 * Reads single cells of a sheet row as text, number, amount or date, treating a column beyond the
 * row's end as an empty cell. A numeric value takes precedence over the cell's text for amounts
 * and dates.
 */
#include "exchange/sources/source_workbook.h"

#include "exchange/sources/invoice_postings.h"

#include <cmath>

namespace qal {

Read<std::vector<SheetRow>> read_source_workbook(const QString& path)
{
    return read_first_sheet(path);
}

QString cell_text(const SheetRow& row, int column)
{
    return column < int(row.size()) ? row[column].text : QString();
}

double cell_number(const SheetRow& row, int column)
{
    if (column >= int(row.size()) || !row[column].number || !std::isfinite(*row[column].number))
        return 0;
    return *row[column].number;
}

std::optional<Amount> cell_amount(const SheetRow& row, int column)
{
    if (column >= int(row.size()))
        return Amount();
    const SheetCell& cell = row[column];
    if (cell.number) {
        // Beyond what any amount field holds is a damaged cell, not money, and no amount either.
        if (!std::isfinite(*cell.number) || std::abs(*cell.number) >= 1e14)
            return std::nullopt;
        return Amount(round_double(*cell.number, 2));
    }
    return field_amount(cell.text);
}

Read<Amount> sheet_amount(const InputFile& source, const SheetRow& row, qint64 row_number, int column)
{
    if (const auto amount = cell_amount(row, column))
        return *amount;
    // Turns the column back into letters, the reverse of `column`: 42 starts as 43, gives Q,
    // leaves 1, gives A, so "AQ". The cell read below surely exists, since `cell_amount` answers
    // 0, not nothing, beyond the row's end.
    QString letters;
    for (int left = column + 1; left > 0; left = (left - 1) / 26)
        letters.prepend(QChar(u'A' + (left - 1) % 26));
    return Unreadable::at(
        source, FilePart::line, row_number,
        QString("kwota w kolumnie %1 \"%2\" nie jest liczbą").arg(letters, row[column].text.trimmed()));
}

Date cell_date(const SheetRow& row, int column)
{
    if (column >= int(row.size()))
        return {};
    const SheetCell& cell = row[column];
    if (!cell.number)
        return Date::parse(cell.text);
    // The floor drops the time of day: 61.75 is day 61, and 1 January plus 59 days is 1 March
    // 1900. The negated range test also turns away NaN, which fails every comparison.
    const double days = std::floor(*cell.number);
    // The spreadsheet's day 60 is a 29 February 1900 that never was; from day 61 on the count is the calendar's.
    if (!(days >= 1 && days < 2958466))
        return {};
    return Date(1900, 1, 1).plus_days(int(days) - 2);
}

} // namespace qal
