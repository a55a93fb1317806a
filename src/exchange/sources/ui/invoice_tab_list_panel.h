#pragma once

#include "exchange/sources/ui/source_panel.h"

namespace qal {

/// "Typ - 4": a tab-separated list of sales invoices, entered also into a sales register when one is named.
SourcePanel* invoice_tab_list_panel(SourceWork& work);

} // namespace qal
