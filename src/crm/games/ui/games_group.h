#pragma once

#include "ledger/ui/options_page.h"

namespace qal {

/// "Biorytmy" and "Powinowactwa" on the options page, the same pastimes as the start-up menu's.
OptionsGroup* games_group(MainWindow& window);

} // namespace qal
