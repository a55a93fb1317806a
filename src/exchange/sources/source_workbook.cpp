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

Amount cell_amount(const SheetRow& row, int column)
{
    if (column >= int(row.size()))
        return {};
    const SheetCell& cell = row[column];
    if (cell.number) {
        // Beyond what any amount field holds is a damaged cell, not money.
        if (!std::isfinite(*cell.number) || std::abs(*cell.number) >= 1e14)
            return {};
        return Amount(round_double(*cell.number, 2));
    }
    return amount_in_text(cell.text);
}

Date cell_date(const SheetRow& row, int column)
{
    if (column >= int(row.size()))
        return {};
    const SheetCell& cell = row[column];
    if (!cell.number)
        return Date::parse(cell.text);
    const double days = std::floor(*cell.number);
    // The spreadsheet's day 60 is a 29 February 1900 that never was; from day 61 on the count is the calendar's.
    if (!(days >= 1 && days < 2958466))
        return {};
    return Date(1900, 1, 1).plus_days(int(days) - 2);
}

} // namespace qal
