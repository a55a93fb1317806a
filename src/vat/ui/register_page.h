#pragma once

#include "vat/ui/help_slot.h"

namespace qal {

namespace ui {
class Page;
}
struct Context;

/// What other subsystems add to the register page.
struct RegisterPageSlots {
    std::function<void()> rej_imp; ///< "Pobierz dane": imports register files; empty shows no button
    HelpSlot tev_help;
};

/// Makes the page "Rejestry VAT" of the main window.
ui::Page* make_register_page(Context& context, RegisterPageSlots plugs);

} // namespace qal
