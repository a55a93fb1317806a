#include "reports/ui/current_reports_page.h"

#include "reports/ui/entries_block.h"

namespace qal {

CurrentReportsPage::CurrentReportsPage(const ReportWork& work, JournalPrinted journal_printed) : Page("raporty_biezace")
{
    const ui::Item blocks = ui::column({new JournalBlock(work, std::move(journal_printed)), new EntriesBlock(work)});
    const ui::Item list = ui::column({"Drukuj", ui::grow(ui::list("grid_druk")->no_tab_stop())});
    set_content(ui::row({ui::grow(blocks, 4), ui::grow(list)}));
}

} // namespace qal
