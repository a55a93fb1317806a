#include "reports/ui/current_reports_page.h"

#include "reports/ui/entries_block.h"

namespace qal {

CurrentReportsPage::CurrentReportsPage(Context& context, JournalPrinted journal_printed) : Page("raporty_biezace")
{
    const ui::Item blocks =
        ui::column({new JournalBlock(context, std::move(journal_printed)), new EntriesBlock(context)});
    const ui::Item list = ui::column({"Drukuj", ui::grow(ui::list("grid_druk")->no_tab_stop())});
    set_content(ui::row({ui::grow(blocks, 4), ui::grow(list)}));
}

} // namespace qal
