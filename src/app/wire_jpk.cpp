#include "app/desk.h"
#include "jpk/ui/header_only_dialog.h"
#include "jpk/ui/jpk_page.h"

namespace qal {

void wire_jpk(Desk& desk)
{
    desk.plugs.jpk = [](Context& context) { return new JpkPage(context); };
    desk.procedures.add("rej_jpk", [&desk] { RejJpk(desk.context).run(); });
}

} // namespace qal
