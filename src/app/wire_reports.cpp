#include "app/desk.h"
#include "reports/ui/chart_print_dialog.h"
#include "reports/ui/current_reports_page.h"
#include "shell/context.h"

namespace qal {

void wire_reports(Desk& desk)
{
    const auto journal_printed = [&desk](JournalOrder order) {
        if (MainWindow* window = desk.main_window.get())
            window->view().printed_order = order;
    };
    desk.plugs.current_reports = [=](Context& context) {
        return new CurrentReportsPage(ReportWork::of(context), journal_printed);
    };
    desk.plugs.print_chart = [&desk] { drk_plkont(ReportWork::of(desk.context)); };
}

} // namespace qal
