/*
 * Fills the slot of the VAT registers with a page that can start a register import and open help.
 */
#include "app/desk.h"
#include "exchange/registers/ui/register_import_window.h"
#include "shell/context.h"
#include "shell/ui/letterhead.h"
#include "vat/ui/register_page.h"

namespace qal {

void wire_vat(Desk& desk)
{
    desk.plugs.vat_registers = [&desk](Context& context) {
        return make_register_page(RegisterWork::of(context), PrintedBy::of(context), context.paths,
                                  {.rej_imp =
                                       [work = RegisterImportWork(context)] {
                                           RejImp window(work);
                                           window.run();
                                       },
                                   .tev_help = desk.shell.plugs().tev_help});
    };
}

} // namespace qal
