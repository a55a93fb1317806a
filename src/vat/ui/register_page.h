#pragma once

#include "vat/ui/help_slot.h"
#include "vat/ui/register_work.h"

namespace qal {

namespace ui {
class Page;
}
class Paths;
struct PrintedBy;

/// What other subsystems add to the register page.
struct RegisterPageSlots {
    std::function<void()> rej_imp; ///< "Pobierz dane": imports register files; empty shows no button
    HelpSlot tev_help;
};

/// Makes the page "Rejestry VAT" of the main window.
ui::Page* make_register_page(const RegisterWork& work, const PrintedBy& printer, const Paths& paths,
                             RegisterPageSlots plugs);

} // namespace qal
