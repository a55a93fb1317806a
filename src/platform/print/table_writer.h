#pragma once

#include "platform/print/sheet.h"
#include "platform/print/table_plan.h"

namespace qal::print {

/// Writes a table from the sheet's position on, over as many pages as it takes. `keep_below` is the height of
/// what must share a page with the last row, so that signatures never stand on a page of their own. Returns what
/// the walk over the rows met.
Tally write_table(Sheet& sheet, const Table& table, const TablePlan& plan, double keep_below);

} // namespace qal::print
