#pragma once

#include "vat/entry.h"
#include "vat/ui/help_slot.h"

namespace qal {

struct Context;

/// Shows a stored register entry and lets the user correct it.
void pok_rej(Context& context, const EntryKey& key, const HelpSlot& tev_help);

} // namespace qal
