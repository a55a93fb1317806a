#pragma once

#include "exchange/sources/ui/source_panel.h"

namespace qal {

/// "Typ - 2": the invoice sheets "faktury.xls" and "sprzedaz.xls" of a folder, or its "faktury.xml".
SourcePanel* invoice_exports_panel(SourceWork& work);

} // namespace qal
