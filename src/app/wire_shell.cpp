#include "app/desk.h"
#include "shell/context.h"
#include "shell/ui/console_procedures.h"
#include "shell/ui/fiscal_year_dialog.h"
#include "shell/ui/login_dialog.h"
#include "shell/ui/maintenance.h"

namespace qal {
namespace {

void change_user(Desk& desk)
{
    get_user(desk.context);
    // A station left open would let anybody post in nobody's name. Its lines wait in the book.
    if (!desk.context.user.logged_in())
        desk.shell.close_windows(desk.main_window.get());
    desk.stations.close_forbidden();
}

void open_console(Desk& desk)
{
    Context& context = desk.context;
    if (!is_console_user(context.user, context.settings.general))
        return;
    desk.shell.close_windows(desk.main_window.get());
    com_line(context, desk.procedures);
    // A statement may have changed anything that the windows or the context hold.
    desk.shell.close_book_then({});
}

} // namespace

void wire_shell(Desk& desk)
{
    desk.plugs.log_in = [&desk] { change_user(desk); };
    desk.plugs.edit_fiscal_year = [&desk] {
        Context& context = desk.context;
        edit_fiscal_year(context.book(), context.fiscal_year, context.folder());
        desk.stations.close_forbidden();
    };
    desk.plugs.open_console = [&desk] { open_console(desk); };
    desk.plugs.end_work = [&desk] { desk.shell.koniec_pracy(); };
    desk.plugs.closed = [&desk] { desk.shell.main_window_closed(); };
    add_shell_procedures(desk.procedures, desk.context);
}

} // namespace qal
