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

/// The library counts a date out day by day from 1900, some 57 microseconds for a day of our century. `file` is a copy
/// of a workbook in which every number cell of the first sheet from day `quick_dates_from` on holds that day with
/// its own time of day, and `originals` what those cells hold in the workbook itself, by row and column from 0. What
/// the library reads from the copy is the same but for the day, which the reader puts back. Without such cells, or
/// for a workbook that it cannot follow, `file` is the workbook as it stands.
struct QuickDates {
    QByteArray file;
    std::map<std::pair<unsigned, unsigned>, double> originals;
};
QuickDates quick_dates(const QByteArray& file);
/// 1900-03-01 to the library: before it the library counts a phantom 29 February, from it on all its days alike.
inline constexpr double quick_dates_from = 61;

} // namespace qal::workbook
