/*
 * Appends the CRM's group to the options of the main window.
 */
#include "app/desk.h"
#include "crm/options/ui/options_groups.h"

namespace qal {

void wire_crm_options(Desk& desk)
{
    desk.plugs.options.emplace_back(crm_options_group);
}

} // namespace qal
