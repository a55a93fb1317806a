/*
 * Fills the slot of the audit-file page and registers rej_jpk for the console.
 */
#include "app/desk.h"
#include "jpk/ui/header_only_dialog.h"
#include "jpk/ui/jpk_page.h"
#include "shell/context.h"

namespace qal {

void wire_jpk(Desk& desk)
{
    desk.plugs.jpk = [](Context& context) {
        return new JpkPage(context.book(), context.clock, context.companions, context.paths,
                           {context.company, context.root.p_main});
    };
    // Reads the context when the procedure runs, so it works with the book and company of that
    // moment.
    desk.procedures.add("rej_jpk", [&desk] {
        Context& context = desk.context;
        RejJpk(context.book(), context.clock, context.paths, context.company).run();
    });
}

} // namespace qal
