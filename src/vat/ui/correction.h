#pragma once

#include "vat/entry.h"
#include "vat/ui/help_slot.h"

namespace qal {

struct RegisterWork;

/// Shows a stored register entry and lets the user correct it.
void pok_rej(const RegisterWork& work, const EntryKey& key, const HelpSlot& tev_help);

} // namespace qal
