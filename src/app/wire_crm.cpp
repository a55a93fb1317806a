/*
 * Gives the main window its CRM page, the games group among its options, and the way to an
 * account's records.
 */
#include "app/desk.h"
#include "crm/games/ui/games_group.h"
#include "crm/tasks/ui/crm_page.h"
#include "shell/context.h"

namespace qal {

void wire_crm(Desk& desk)
{
    desk.plugs.crm = [&desk](Context& context) { return new CrmPage(CrmWork::of(context), desk.crm.closing); };
    desk.plugs.options.emplace_back(games_group);
    // Reads the desk's own context, since this slot is handed none.
    desk.plugs.show_crm = [&desk](const Account& account, const QString& description) {
        desk.crm.account_records.open(desk.context.book(), desk.context.clock, account, description);
    };
}

} // namespace qal
