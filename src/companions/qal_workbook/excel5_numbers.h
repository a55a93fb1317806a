#pragma once

#include <QByteArray>

#include <map>
#include <utility>

namespace qal::workbook {

/// A number cell as the workbook stores it.
struct StoredNumber {
    double value = 0;
    bool dated = false; ///< its format shows a date or a time
};

/// The number cells of the first sheet of an Excel 5 workbook, by row and column from 0, each with whether its
/// format shows a date. The library takes Excel 5 number formats of its own for dates, so the reader asks the file
/// itself about every cell that it calls a date. Nothing for a file that is not such a workbook, or is damaged.
std::map<std::pair<unsigned, unsigned>, StoredNumber> excel5_numbers(const QByteArray& file);

/// Whether a number format shows a date or a time: "yyyy\.mm\.dd" does, "0.00" and "General" do not.
bool is_date_format(const QByteArray& format);

} // namespace qal::workbook
