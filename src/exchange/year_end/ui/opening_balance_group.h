#pragma once

#include "ledger/ui/options_page.h"

namespace qal {

/// "Generowanie wyników": the closing balances of the year as a posting file for the next one.
OptionsGroup* opening_balance_group(MainWindow& window);

} // namespace qal
