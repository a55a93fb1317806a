/*
 * Binds references into the given context without copying it, so the context must outlive the
 * result.
 */
#include "crm/ui/crm_work.h"

#include "shell/context.h"

namespace qal {

CrmWork CrmWork::of(Context& context)
{
    return {context.book(),           context.user, context.clock, context.root_settings.crm_categories,
            context.settings.general, context};
}

} // namespace qal
