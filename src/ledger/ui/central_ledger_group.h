#pragma once

#include "ledger/ui/options_page.h"

namespace qal {

/// The options that merge the component ledgers into this book and compare its contractors with the central register.
OptionsGroup* central_ledger_group(MainWindow& window);

} // namespace qal
