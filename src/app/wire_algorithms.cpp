/*
 * Fills the algorithms slot with a factory that captures nothing: each call builds a new page from
 * the context it is handed.
 */
#include "app/desk.h"
#include "reports/ui/algorithms_page.h"
#include "shell/context.h"

namespace qal {

void wire_algorithms(Desk& desk)
{
    desk.plugs.algorithms = [](Context& context) {
        return new AlgorithmsPage({context.book(), context.root, context.paths, context.fiscal_year, context.user,
                                   context.settings.algorithms, PrintedBy::of(context)});
    };
}

} // namespace qal
