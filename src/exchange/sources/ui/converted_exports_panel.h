#pragma once

#include "exchange/sources/ui/source_panel.h"

namespace qal {

/// "Typ - 8": another program's export of sales invoices, converted by our companion, looked over and corrected in a
/// grid, then posted.
AfterConversion convert_exports(SourcePanel& panel, SourceWork& work, const PanelAccounts& accounts,
                                const QString& path);

} // namespace qal
