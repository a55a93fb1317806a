#include "app/desk.h"
#include "dormant/ui/fiscal_procedures.h"
#include "dormant/ui/ftp_procedures.h"

namespace qal {

void wire_dormant_links(Desk& desk)
{
    add_ftp_procedures(desk.procedures, desk.context);
    add_fiscal_procedures(desk.procedures, desk.context);
}

} // namespace qal
