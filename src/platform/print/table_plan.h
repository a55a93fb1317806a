#pragma once

#include "platform/print/table.h"
#include "platform/print/typeface.h"

namespace qal::print {

/// One running sum for each summed column.
using Sums = std::vector<Quantity>;

/// What one walk over a table's rows met. Another copy of the program may post between the engine's walks; a table
/// whose walks differ would print the wrong page count or cut a number, so its printout is refused.
struct Tally {
    size_t rows = 0;
    Sums sums; ///< of the counted rows

    bool operator==(const Tally&) const = default;
};

/// The type size and the column edges with which a table fits a page, no number or label ever being cut.
class TablePlan {
public:
    /// Walks the rows once.
    TablePlan(const Table& table, double page_width);

    /// What the walk met.
    const Tally& tally() const { return tally_; }
    const Typefaces& faces() const { return faces_; }
    /// The left edge of a column; one past the last gives the table's right edge.
    double edge(size_t column) const { return edges_[column]; }
    /// The blank room on each side of a cell's text.
    double padding() const;

private:
    Typefaces faces_;
    std::vector<double> edges_;
    Tally tally_;
};

/// The positions of the columns that are summed.
std::vector<size_t> summed_columns(const Table& table);

/// What the cell prints.
QString cell_text(const Cell& cell, bool blank_zero = false);

/// What the cell adds to a sum; nothing unless it holds a number.
Quantity cell_number(const Cell& cell);

/// Adds a row to the tally, unless it counts in no sum.
void add(Tally& tally, const Row& row, const std::vector<size_t>& summed);

} // namespace qal::print
