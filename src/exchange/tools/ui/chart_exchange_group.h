#pragma once

#include "ledger/ui/options_page.h"

namespace qal {

/// The chart with its contractor cards, and the category list, sent to exchange files and taken from them.
OptionsGroup* chart_exchange_group(MainWindow& window);

} // namespace qal
