#include "app/desk.h"
#include "exchange/rates/ui/rates_group.h"
#include "exchange/sources/ui/converter_window.h"
#include "exchange/tools/ui/chart_exchange_group.h"
#include "exchange/transfer/ui/transfer_group.h"
#include "exchange/year_end/ui/opening_balance_group.h"
#include "ledger/ui/account_work.h"

namespace qal {

void wire_exchange(Desk& desk)
{
    // The chart and category tools name their folders at length, so they take a row of the page's width.
    desk.plugs.options.emplace_back(chart_exchange_group);
    desk.plugs.options.emplace_back(opening_balance_group);
    desk.stations.plugs.deks_rob = [&desk](const QString& folder) { deks_rob(desk.context, folder); };
    // One window serves every station: it keeps the file under review, so a second would only compete for it.
    desk.stations.plugs.bank_plik = [&desk] { desk.bank_window.open(AccountWork(desk.context)); };
    desk.plugs.options_beside_central.emplace_back(rates_group);
    desk.plugs.options_beside_central.emplace_back(transfer_group);
}

} // namespace qal
