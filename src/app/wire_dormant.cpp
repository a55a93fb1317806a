/*
 * Registers the family procedures with the console, along with three ways back into the desk and
 * its shell.
 */
#include "app/desk.h"
#include "dormant/library/ui/family_procedures.h"

namespace qal {

void wire_dormant(Desk& desk)
{
    add_family_procedures(
        desk.procedures, desk.context,
        {.open_console = [&desk] { desk.plugs.open_console(); },
         .end_program = [&desk] { desk.shell.koniec_pracy(); },
         .move_root = [&desk](const QString& folder) { return desk.shell.move_working_root(folder); }});
}

} // namespace qal
