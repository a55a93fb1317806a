#pragma once

#include "exchange/sources/ui/source_panel.h"

namespace qal {

/// "Typ - 6": posts a comma-separated list of purchase invoices, "rep*.csv".
AfterConversion convert_purchase_list(SourcePanel& panel, SourceWork& work, const PanelAccounts& accounts,
                                      const QString& path);
/// "Typ - 7": posts a list of sales invoices whose fields each end in ";", "rej*.csv". The contractor field holds
/// the whole prefix of the customers' accounts, analytic segment included.
AfterConversion convert_sales_list(SourcePanel& panel, SourceWork& work, const PanelAccounts& accounts,
                                   const QString& path);

} // namespace qal
