/*
 * Adds the FTP, fiscal, mail, printer and schedule procedures to the table that the console calls
 * by name, all working on the desk's context; no slot of the main window is filled here.
 */
#include "app/desk.h"
#include "dormant/fiscal/ui/fiscal_procedures.h"
#include "dormant/fiscal/ui/printer_settings.h"
#include "dormant/ftp/ui/ftp_procedures.h"
#include "dormant/mail/ui/mail_windows.h"
#include "dormant/schedules/ui/schedule_procedures.h"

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
