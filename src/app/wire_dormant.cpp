#include "app/desk.h"
#include "dormant/ui/family_procedures.h"

namespace qal {

void wire_dormant(Desk& desk)
{
    add_family_procedures(
        desk.procedures, desk.context, [&desk] { desk.plugs.open_console(); }, [&desk] { desk.shell.koniec_pracy(); });
}

} // namespace qal
