/*
 * Gathers what a printout's head needs as references into the running context and turns them into
 * printed values on demand.
 */
#include "shell/ui/letterhead.h"

#include "shell/context.h"
#include "shell/identity.h"

namespace qal {

PrintedBy PrintedBy::of(const Context& context)
{
    // The context itself serves as the ledger's flags; the references require it to outlive the
    // result.
    return {context.installation, context.company, context.user, context, context.clock};
}

print::Letterhead letterhead(const PrintedBy& by)
{
    const CompanyLines& company = company_lines(by.installation, by.company);
    return {.company = {company.begin(), company.end()},
            .program = QString("%1 %2").arg(ap_name, ap_ver),
            .printed_by = by.user.full_name(),
            .printed_at = by.flags.glob_tdr ? by.clock.now() : DateTime()};
}

} // namespace qal
