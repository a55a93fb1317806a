#pragma once

#include "platform/print/table.h"
#include "platform/print/typeface.h"

namespace qal::print {

/// The type size and the column edges with which a table fits a page, no number or label ever being cut.
class TablePlan {
public:
    /// Reads every row once.
    TablePlan(const Table& table, double page_width);

    const Typefaces& faces() const { return faces_; }
    /// The left edge of a column; one past the last gives the table's right edge.
    double edge(size_t column) const { return edges_[column]; }
    /// The blank room on each side of a cell's text.
    double padding() const;

private:
    Typefaces faces_;
    std::vector<double> edges_;
};

/// The positions of the columns that are summed.
std::vector<size_t> summed_columns(const Table& table);

/// What the cell prints.
QString cell_text(const Cell& cell, bool blank_zero = false);

/// What the cell adds to a sum; nothing unless it holds a number.
Quantity cell_number(const Cell& cell);

} // namespace qal::print
