#pragma once

#include "platform/ui/controls.h"
#include "vat/ui/help_slot.h"

namespace qal {

struct RegisterWork;

/// Lets the user choose which rates the correction form and the register summary display.
void vat_stw(const RegisterWork& work);

/// The "?" of a register window. A right click runs `vat_stw` and then `after_rates`; a click shows the help on the
/// rates or, when there is no help, does the same.
ui::Button* rates_button(const RegisterWork& work, const HelpSlot& tev_help, ui::Handler after_rates = {});

} // namespace qal
