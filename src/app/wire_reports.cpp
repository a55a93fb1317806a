/*
 * Fills the report slots of the main window: two pages, the chart printout and the forecast of one
 * account.
 */
#include "app/desk.h"
#include "reports/ui/category_entries_page.h"
#include "reports/ui/chart_print_dialog.h"
#include "reports/ui/current_reports_page.h"
#include "reports/ui/forecast_window.h"
#include "shell/context.h"

namespace qal {

void wire_reports(Desk& desk)
{
    // Looks the main window up at each call and does nothing when none is open, so no pointer to a
    // closed window is kept.
    const auto journal_printed = [&desk](JournalOrder order) {
        if (MainWindow* window = desk.main_window.get())
            window->view().printed_order = order;
    };
    // Captures journal_printed by value, because that local ends with this function while the slot
    // lives on.
    desk.plugs.current_reports = [=](Context& context) {
        return new CurrentReportsPage(ReportWork::of(context), journal_printed);
    };
    desk.plugs.categories = [](Context& context) { return new CategoryEntriesPage(ReportWork::of(context)); };
    desk.plugs.print_chart = [&desk] { drk_plkont(ReportWork::of(desk.context)); };
    desk.plugs.forecast = [&desk](const Account& account) {
        Context& context = desk.context;
        prog_knt({context.book(), context.root, context.user, context.root_settings.restricted, context}, account);
    };
}

} // namespace qal
