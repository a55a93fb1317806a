/*
 * Links the main window and the stations in both directions: the one claims stations and asks
 * whether they are held, the other can call the main window forward.
 */
#include "app/desk.h"
#include "posting/ui/categories_page.h"
#include "posting/ui/dictionary_pickers.h"
#include "posting/ui/reposting_page.h"
#include "shell/context.h"

namespace qal {

void wire_posting(Desk& desk)
{
    desk.plugs.open_station = [&desk](int station) { desk.stations.claim(station); };
    desk.plugs.station_is_open = [&desk](int station) { return desk.stations.holds(station); };
    desk.plugs.reposting_rules = [](Context& context) {
        return make_reposting_page(context.book(), context, context.settings.general);
    };
    desk.plugs.posting_categories = [](Context& context) { return make_categories_page(context.book()); };
    desk.plugs.pick_category = [&desk](const QString& type, const Account& account, const QString& code) {
        return pick_category(desk.context.book(), type, account, code);
    };

    // Read once, here, so the shell's slot must be filled before a desk is built.
    desk.stations.plugs.tev_help = desk.shell.plugs().tev_help;
    // With no main window open, this raises the first station instead.
    desk.stations.plugs.show_main_window = [&desk] { desk.bring_forward(); };
}

} // namespace qal
