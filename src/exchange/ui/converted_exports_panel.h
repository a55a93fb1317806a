#pragma once

#include "exchange/ui/source_panel.h"

namespace qal {

/// "Typ - 8": another program's export of sales invoices, converted by our companion and looked over in a grid.
SourcePanel* converted_exports_panel(SourceWork& work);

} // namespace qal
