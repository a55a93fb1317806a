#pragma once

#include "platform/ui/grid.h"
#include "shell/tables/crm.h"

namespace qal {

class Clock;

/// The columns in which the CRM page and an account's list show records.
std::vector<ui::Column<Crm>> record_columns();

/// Colours the grid's rows by status and due time as the clock stands at each repaint.
void colour_by_due_time(ui::Grid<Crm>& grid, const Clock& clock);

} // namespace qal
