#pragma once

#include "ledger/ui/options_page.h"

namespace qal {

/// "Transfer danych": the book to or from the server database, its settings, the journal statistics and the
/// release of the posting lock.
OptionsGroup* transfer_group(MainWindow& window);

} // namespace qal
