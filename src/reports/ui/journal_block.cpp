/*
 * Gathers the inputs for three printouts and sends the chosen one to the printer: the
 * opening-balance journal, the revenue book or the ordinary journal. Each printing method reads
 * the inputs afresh, fetches its data and passes it to a layout function. The data must live until
 * to_printer returns, because the layouts refer to the rows they are given.
 */
#include "reports/ui/journal_block.h"

#include "platform/ui/waiting.h"
#include "reports/ui/journal_layouts.h"
#include "shell/settings/year_settings.h"
#include "shell/ui/letterhead.h"

namespace qal {
namespace {

// The values are the positions in order_, whose options are "data" and then "numer".
enum OrderOption { by_date, by_number };

} // namespace

JournalBlock::JournalBlock(const ReportWork& work, JournalPrinted printed)
    : ReportBlock(work, "blok_dziennik", "d"), printed_(std::move(printed))
{
    // Ticking the revenue book moves the order to numbers and clearing it moves it back to dates;
    // the user can still change the order afterwards.
    revenue_book_->on_change([this] { order_->set_value(revenue_book_->value() ? by_number : by_date); });
    auto* options = ui::button("bt_opc_ksp", "opcje książki", [this] { options_.open(work_); });
    set_inputs(
        "Dziennik zapisów",
        ui::column({
            ui::row({"za miesiąc:", month_.month, "rok:", month_.year, whole_book_, ui::space(), "kolejność", order_}),
            ui::row({"dodatkowe filtry:", ui::space(), "stanowisko:", station_, "rodzaj dokumentu:", symbol_}),
            ui::row({opening_balance_, ui::space(), revenue_book_, options}),
        }),
        special_copy_);
}

void JournalBlock::activated()
{
    ReportBlock::activated();
    // Each activation returns to the book's active month, replacing a month picked earlier.
    month_.set_value(work_.book.active_month());
}

void JournalBlock::print()
{
    // The opening balance is tested first, so it wins when both boxes are ticked.
    if (opening_balance_->value())
        print_opening_balance();
    else if (revenue_book_->value())
        print_revenue_book();
    else
        print_journal();
}

void JournalBlock::print_journal()
{
    const JournalChoice choice{month_.value(), whole_book_->value(), filter(),
                               order_->value() == by_date ? JournalOrder::date_entry : JournalOrder::entry};
    const JournalReport journal = ui::waiting(generating_report, [&] { return journal_report(work_.book, choice); });
    if (wants_copy()) {
        // A copy holds every field, so only a copy holds every line.
        const std::vector<Zapis> lines = journal.lines.all_in_pages();
        if (special_copy_->value())
            copy(journal_copy_name(choice), special_copy(work_.book, lines));
        else
            copy(journal_copy_name(choice), lines);
    }
    print::to_printer(drk_dzi1(letterhead(work_.printer), choice, journal));
    // Called without a test, so the constructor must be given a callback that has a target; an
    // empty std::function would throw here.
    printed_(choice.order);
}

void JournalBlock::print_opening_balance()
{
    // The vector from dr_bo is a temporary that lives to the end of this full expression, which
    // covers the printing. Keeping the report in a variable would leave it referring to rows
    // already destroyed.
    print::to_printer(drk_dzi3(letterhead(work_.printer), dr_bo(work_.book)));
}

void JournalBlock::print_revenue_book()
{
    const Month month = month_.value();
    const RevenueBook book = revenue_book(work_.book, work_.settings.revenue_ledger, month, filter(),
                                          ui::WaitLine(generating_report).progress());
    copy(revenue_copy_name(month), book.rows);
    print::to_printer(drk_ksp(letterhead(work_.printer), month, filter(), book));
}

DocumentFilter JournalBlock::filter() const
{
    return {station_->value(), symbol_->value()};
}

} // namespace qal
