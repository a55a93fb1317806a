/*
 * Builds a page of two parts, a scrolling column of report blocks beside a list headed "Drukuj".
 * The blocks share one ReportWork, except the payment term block, which takes none, and the
 * journal_printed callback is handed on to the journal block alone.
 */
#include "reports/ui/current_reports_page.h"

#include "reports/ui/category_block.h"
#include "reports/ui/entries_block.h"
#include "reports/ui/key_block.h"
#include "reports/ui/ranking_block.h"

namespace qal {

CurrentReportsPage::CurrentReportsPage(const ReportWork& work, JournalPrinted journal_printed) : Page("raporty_biezace")
{
    // The blocks are more than a screen holds, so they scroll.
    const ui::Item blocks =
        ui::scrolled("bloki", ui::column({new JournalBlock(work, std::move(journal_printed)), new EntriesBlock(work),
                                          new CategoryBlock(work), new KeyBlock(work), new PaymentTermBlock,
                                          new RankingBlock(work), ui::stretch()}));
    const ui::Item list = ui::column({"Drukuj", ui::grow(ui::list("grid_druk")->no_tab_stop())});
    set_content(ui::row({ui::grow(blocks, 4), ui::grow(list)}));
}

} // namespace qal
