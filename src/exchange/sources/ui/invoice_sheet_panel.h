#pragma once

#include "exchange/sources/ui/source_panel.h"

namespace qal {

/// "Typ - 1": a sheet of sales invoices, two rows to an invoice.
SourcePanel* invoice_sheet_panel(SourceWork& work);

} // namespace qal
