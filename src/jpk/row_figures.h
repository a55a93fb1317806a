#pragma once

#include "jpk/register_entries.h"

#include <map>

namespace qal {

/// The three layouts of the register rows.
enum class RowLayout { vat_3, v7_1, v7_2 };

/// The amounts of one register row.
struct RowFigures {
    std::map<int, Amount> k; ///< every K_ element of the row, by its number
    Amount net;              ///< what the row adds to the summary's net value
    Amount control_tax;      ///< what it adds to its half's control sum
    Amount shown_tax;        ///< the tax that stands in its elements
    Amount entry_tax;        ///< the tax of the entry at all rates, which ought to be the same
};

/// Spreads an entry's amounts over the K_ elements of a layout.
RowFigures row_figures(const ReportedEntry<Sprzedaz>& entry, RowLayout layout);
RowFigures row_figures(const ReportedEntry<Zakup>& entry, RowLayout layout);

} // namespace qal
