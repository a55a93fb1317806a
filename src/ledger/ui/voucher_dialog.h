#pragma once

#include "ledger/journal.h"

namespace qal {

struct Context;

/// Shows a posted document as a voucher, to be printed, copied to the clipboard, saved or given new line numbers.
void pk_drk(Context& context, const JournalKey& document);

} // namespace qal
