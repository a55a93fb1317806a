#include "app/desk.h"
#include "settlement/ui/settlements_page.h"

namespace qal {

void wire_settlement(Desk& desk)
{
    desk.plugs.settlements = [](Context& context) { return new SettlementsPage(context); };
}

} // namespace qal
