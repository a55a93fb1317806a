#pragma once

#include "ledger/ui/options_page.h"

namespace qal {

/// "Kursy walut": opens the exchange-rate table.
OptionsGroup* rates_group(MainWindow& window);

} // namespace qal
