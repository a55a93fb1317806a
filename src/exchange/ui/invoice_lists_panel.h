#pragma once

#include "exchange/ui/source_panel.h"

namespace qal {

/// "Typ - 6": a comma-separated list of purchase invoices, "rep*.csv".
SourcePanel* purchase_list_panel(SourceWork& work);
/// "Typ - 7": a list of sales invoices whose fields each end in ";", "rej*.csv".
SourcePanel* sales_list_panel(SourceWork& work);

} // namespace qal
