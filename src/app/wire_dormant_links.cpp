#include "app/desk.h"
#include "dormant/ui/fiscal_procedures.h"
#include "dormant/ui/ftp_procedures.h"
#include "dormant/ui/mail_windows.h"
#include "dormant/ui/printer_settings.h"
#include "dormant/ui/schedule_procedures.h"

namespace qal {

void wire_dormant_links(Desk& desk)
{
    add_ftp_procedures(desk.procedures, desk.context);
    add_fiscal_procedures(desk.procedures, desk.context);
    add_mail_procedures(desk.procedures, desk.context);
    add_printer_procedures(desk.procedures, desk.context);
    add_schedule_procedures(desk.procedures, desk.context);
}

} // namespace qal
