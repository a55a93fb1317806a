#include "app/desk.h"
#include "shell/ui/fiscal_year_dialog.h"
#include "shell/ui/login_dialog.h"

namespace qal {

void wire_shell(Desk& desk)
{
    desk.plugs.log_in = [&desk] { get_user(desk.context); };
    desk.plugs.edit_fiscal_year = [&desk] { edit_fiscal_year(desk.context); };
    desk.plugs.end_work = [&desk] { desk.shell.koniec_pracy(); };
    desk.plugs.closed = [&desk] { desk.shell.main_window_closed(); };
}

} // namespace qal
