#include "app/desk.h"

namespace qal {

void wire_posting(Desk& desk)
{
    desk.plugs.open_station = [&desk](int station) { desk.stations.claim(station); };
    desk.plugs.station_is_open = [&desk](int station) { return desk.stations.holds(station); };

    desk.stations.plugs.tev_help = desk.shell.plugs().tev_help;
    desk.stations.plugs.show_main_window = [&desk] { desk.bring_forward(); };
    if (desk.plugs.edit_account)
        desk.stations.plugs.create_account = [&desk] { desk.plugs.edit_account({}); };
}

} // namespace qal
