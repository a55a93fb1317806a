#include "app/desk.h"
#include "reports/ui/current_reports_page.h"

namespace qal {

void wire_reports(Desk& desk)
{
    desk.plugs.current_reports = [](Context& context) { return new CurrentReportsPage(context); };
}

} // namespace qal
