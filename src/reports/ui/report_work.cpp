/*
 * Fills the aggregate from the context; its references need their objects to outlive it.
 */
#include "reports/ui/report_work.h"

#include "shell/context.h"

namespace qal {

ReportWork ReportWork::of(Context& context)
{
    return {
        {context.book(), context.paths}, PrintedBy::of(context), context.fiscal_year, context.root, context.settings};
}

} // namespace qal
