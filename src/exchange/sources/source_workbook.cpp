#include "exchange/sources/source_workbook.h"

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
    QString text = cell.text;
    text.remove(u' ').remove(QChar(0xA0));
    // With both separators the last one is the decimal one: "1.234,56" and "1,234.56" are the same amount.
    const qsizetype comma = text.lastIndexOf(u','), point = text.lastIndexOf(u'.');
    if (comma >= 0 && point >= 0)
        text.remove(comma < point ? u',' : u'.');
    text.replace(u',', u'.');
    const auto number = parse_number(text, 2);
    return number ? Amount(*number) : Amount();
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
