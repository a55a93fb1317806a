#include "app/desk.h"
#include "exchange/ui/converter_window.h"
#include "exchange/ui/opening_balance_group.h"

namespace qal {

void wire_exchange(Desk& desk)
{
    desk.plugs.options.emplace_back(opening_balance_group);
    desk.stations.plugs.deks_rob = [&desk](const QString& folder) { deks_rob(desk.context, folder); };
}

} // namespace qal
