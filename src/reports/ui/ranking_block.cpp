/*
 * Lets the user choose accounts, a period and a cut, ranks the accounts and sends the result to
 * the printer. The print button reads the fields into a RankingChoice only when pressed, and a
 * refused ranking is shown to the user instead of being printed.
 */
#include "reports/ui/ranking_block.h"

#include "platform/ui/waiting.h"
#include "reports/key_turnover.h"
#include "reports/ui/turnover_layouts.h"
#include "shell/fiscal_year.h"
#include "shell/ui/letterhead.h"

#include <QScopeGuard>

namespace qal {

// The button is off while print() runs, so a second press cannot start another report. The scope
// guard turns it on again on every way out, including the early return after a refusal.
RankingBlock::RankingBlock(const ReportWork& work)
    : Page("blok_ranking"), work_(work), print_(ui::button("bt_drr", "drukuj", [this] {
          print_->setEnabled(false);
          const auto enable_again = qScopeGuard([this] { print_->setEnabled(true); });
          print();
      }))
{
    // Set once, when the main window is made: coming back to the page keeps what the user typed.
    first_.set_value(work.fiscal_year.first);
    // With the line above, the period starts as the whole fiscal year.
    last_.set_value(work.fiscal_year.last);
    // The option's value doubles as a RankingChoice::Cut, which print() casts back, so the
    // captions of cut_ must keep the order of that enum.
    cut_->set_value(int(RankingChoice::Cut::first));
    show_fields({{&RankingChoice::side, side_}});
    ui::fill(
        this,
        ui::group("Analiza rankingowa",
                  ui::column({
                      ui::row({"konto:", mask_, "strona:", side_, ui::space(), "za okres od:", first_.month,
                               first_.year, "do:", last_.month, last_.year, ui::space(), "symbol dokumentu:", symbol_}),
                      ui::row({cut_, positions_, ui::space(), opening_, ui::stretch(), print_}),
                  })),
        0);
}

void RankingBlock::print()
{
    // The number of positions is passed on whichever cut is chosen; it is not cleared here for the
    // cuts that list all or the nonzero accounts.
    const RankingChoice choice{.mask = mask_->value(),
                               .side = Side(side_->value()),
                               .first = first_.value(),
                               .last = last_.value(),
                               .symbol = symbol_->value(),
                               .cut = RankingChoice::Cut(cut_->value()),
                               .positions = positions_->value()};
    const auto ranked = ui::waiting(generating_report, [&] { return ranking(work_.book, choice); });
    if (!ranked)
        return refuse(ranked.refusal());
    print::to_printer(drk_rank(letterhead(work_.printer), choice, *ranked));
}

PaymentTermBlock::PaymentTermBlock() : Page("blok_termin")
{
    // The printout of this block is not defined yet, so its button prints nothing.
    ui::fill(this,
             ui::group("Obroty wg terminu płatności",
                       ui::row({"konto:", account_, ui::stretch(), ui::button("bt_drp", "drukuj")})),
             0);
}

} // namespace qal
