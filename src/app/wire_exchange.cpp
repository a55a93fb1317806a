#include "app/desk.h"
#include "exchange/ui/opening_balance_group.h"

namespace qal {

void wire_exchange(Desk& desk)
{
    desk.plugs.options.emplace_back(opening_balance_group);
}

} // namespace qal
