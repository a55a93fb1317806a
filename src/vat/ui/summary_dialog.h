#pragma once

#include "vat/registers.h"
#include "vat/ui/help_slot.h"

namespace qal {

struct RegisterWork;

/// Shows the sums of one month of a register, rate by rate.
void rej_pok(const RegisterWork& work, const std::optional<VatRegister>& active, const HelpSlot& tev_help);

} // namespace qal
