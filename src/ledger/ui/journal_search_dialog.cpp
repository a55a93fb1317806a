/*
 * Fills a search dialog with two ways to find a line. Typing in a key field runs a seek at once
 * and passes the landing to the caller's handler, which moves the journal behind the dialog. The
 * conditions are read together when their button is pressed, and the matching lines are listed in
 * the dialog's own grid. Both ways meet in `found_`, which the caller reads after the dialog
 * closes, and in `order_`, which the typed keys set and the scan uses.
 */
#include "ledger/ui/journal_search_dialog.h"

#include "ledger/ui/journal_columns.h"
#include "platform/values/clock.h"
#include "shell/book.h"
#include "shell/fiscal_year.h"
#include "shell/settings/general_settings.h"

namespace qal {

ZapSeek::ZapSeek(const Book& book, const FiscalYear& year, const Clock& clock, const GeneralSettings& settings,
                 JournalOrder order, bool with_deleted, std::function<void(const Landing&)> show)
    : Dialog("zap_seek", "Znajdź zapis"), year_(year), clock_(clock), seek_{book, with_deleted}, show_(std::move(show)),
      order_(order)
{
    remove_close_box();
    results_->set_columns(journal_columns())
        ->back_colour(settings.std_bcol)
        ->row_style([](const Zapis& line) {
            return line.strona.counted() == Side::wn ? ui::colour::yellow : QColor(0, 255, 255);
        })
        ->on_pick([this](const Zapis& line) {
            // Stored before `accept()`, so that the caller finds the line once the dialog has
            // ended.
            found_ = line;
            accept();
        });
    set_content(ui::column(
        {ui::group("Przejdź do zapisu", keys()), ui::group("Lista zapisów", conditions()), ui::grow(results_)}));
    entry_year_->setFocus();
}

ui::Item ZapSeek::keys()
{
    // The calendar year of today, not the fiscal year, is the starting value for both year fields.
    const int year = clock_.today().year();
    entry_year_->set_value(year);
    account_year_->set_value(year);
    account_->set_value(Account::none().text());

    // Enter in the last field of a group skips the other groups.
    const auto group = [this](const ui::Handler& seek, auto* last, auto*... others) {
        // Tab is redirected together with Enter; both lead to the button that accepts the dialog.
        last->on_typed(seek)->on_enter([this] { stay_->focus(); })->on_key(Qt::Key_Tab, [this] { stay_->focus(); });
        (others->on_typed(seek), ...);
    };
    group(
        [this] {
            land(seek_.entry({entry_year_->value(), entry_month_->value()}, station_->value(), position_->value()));
        },
        position_, entry_year_, entry_month_, station_);
    group(
        [this] {
            land(seek_.account(Account(account_->value()), {account_year_->value(), account_month_->value()},
                               account_date_->value()));
        },
        account_date_, account_, account_year_, account_month_);
    group([this] { land(seek_.document(document_->value(), document_date_->value())); }, document_date_, document_);

    return ui::row({
        ui::form({{"Rok", entry_year_, "Miesiąc", entry_month_, "Stanowisko", station_, "Pozycja", position_},
                  {"Konto", account_, "Rok", account_year_, "Miesiąc", account_month_, "Data", account_date_},
                  {"Dokument", document_, "Data", document_date_}}),
        ui::stretch(),
        ui::column({stay_, ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
    });
}

ui::Item ZapSeek::conditions()
{
    const FiscalYear& year = year_;
    const Date today = clock_.today();
    // The amounts start from -9,999,999,999 to 9,999,999,999, so negative amounts are within the
    // range unless the user narrows it.
    const Amount limit = Amount::whole(9'999'999'999);
    // A default filter lends its own values to the category and symbol fields, so fields left
    // untouched pass on the filter's defaults.
    const JournalFilter any;
    return ui::row({
        ui::form({{"za okres od:", first_month_->with(year.first.month), first_year_->with(year.first.year),
                   "do:", last_month_->with(year.last.month), last_year_->with(year.last.year)},
                  {"filtr na opis:", text_},
                  {"kwoty od:", least_->with(-limit), "do:", most_->with(limit)}}),
        ui::space(),
        ui::form({{"data księgowania od:", posted_from_->with(Date(year.first.year, year.first.month, 1)),
                   "do:", posted_until_->with(today)},
                  {"data dokumentu od:", issued_from_, "do:", issued_until_->with(today)},
                  {"kategorie:", "(1) - ", category_1_->with(any.kat_1), "(2) - ", category_2_->with(any.kat_2)},
                  {"symbol dokumentu:", symbol_->with(any.symbol)}}),
        ui::stretch(),
        ui::column({ui::button("bt_filtr", "szukaj", [this] { scan(); })}),
    });
}

void ZapSeek::land(const Landing& landing)
{
    order_ = landing.order;
    // An inexact landing clears the earlier find, so typing past a complete key does not leave its
    // line as the result. The journal still moves to the nearby line.
    found_ = landing.exact ? landing.line : std::nullopt;
    show_(landing);
}

JournalFilter ZapSeek::filter() const
{
    // Months are built as year, then month, though the form shows the month first. Designated
    // initialisers must keep the order in which `JournalFilter` declares its members.
    return {.first_month = {first_year_->value(), first_month_->value()},
            .last_month = {last_year_->value(), last_month_->value()},
            .text = text_->value(),
            .least = least_->value(),
            .most = most_->value(),
            .posted_from = posted_from_->value(),
            .posted_until = posted_until_->value(),
            .issued_from = issued_from_->value(),
            .issued_until = issued_until_->value(),
            .kat_1 = category_1_->value(),
            .kat_2 = category_2_->value(),
            .symbol = symbol_->value()};
}

void ZapSeek::scan()
{
    ui::WaitLine wait;
    // The conditions are read once, so later edits have no effect until the next press. Just
    // record numbers are collected here; the pager reads the lines from the book as they are
    // shown, in the order last landed on.
    results_->set_pager(
        journal_pager(seek_.book, scan_journal(seek_.book, order_, seek_.with_deleted, filter(), wait.progress())));
    results_->focus();
}

} // namespace qal
