#include "shell/ui/letterhead.h"

#include "shell/context.h"
#include "shell/identity.h"

namespace qal {

print::Letterhead letterhead(const Context& context)
{
    const CompanyLines& company = company_lines(context.installation, context.company);
    return {.company = {company.begin(), company.end()},
            .program = QString("%1 %2").arg(ap_name, ap_ver),
            .printed_by = context.user.full_name(),
            .printed_at = context.glob_tdr ? context.clock.now() : DateTime()};
}

} // namespace qal
