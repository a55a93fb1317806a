/*
 * Keeps the header fields in step with the posting date, which decides the month label, the
 * document date and the proposed journal number. `start_document` prepares the fields for each
 * document, and `value` collects them for posting.
 */
#include "posting/ui/header_fields.h"

#include "platform/values/clock.h"
#include "posting/line_entry.h"
#include "shell/book.h"
#include "shell/dates.h"
#include "shell/numbers.h"
#include "shell/program_state.h"

namespace qal {

HeaderFields::HeaderFields(Book& book, const Clock& clock, const PostingDefaults& defaults, int station)
    : book_(book), clock_(clock), defaults_(defaults), station_(station)
{
    posting_date->on_typed([this] { follow_posting_date(); })->on_leave([this] { follow_posting_date(); });
    number->on_typed([this] { namesakes_->setText(document_lines_text(book_, number->value())); });
    symbol->set_value(defaults.glob_sym);
    document_date->set_value(defaults.glob_data);
    // Comes last, as it sets the posting date from which the first journal number is proposed.
    start_document();
}

ui::Item HeaderFields::layout(ui::Button* pick_symbol)
{
    return ui::form({
        {"Data zapisu:", posting_date, month_->chars_wide(13), "Numer zapisu:", key_, ui::space(), namesakes_,
         ui::stretch(), "Stanowisko:", ui::label("lab_stan", QString::number(station_))->bold(12)},
        {"Dokument:", symbol, pick_symbol, number, "z dnia:", document_date, "termin płatn.", payment_term, "ID zewn.",
         external_id_},
    });
}

DocumentHeader HeaderFields::value() const
{
    return {.data = posting_date->value(),
            .symbol = symbol->value(),
            .dokument = number->value(),
            .z_dnia = document_date->value(),
            .ext_id = external_id_->value(),
            .time_rej = time_rej_};
}

JournalKey HeaderFields::propose_key()
{
    const JournalKey key = next_position(book_, Month::of(posting_date->value()), station_);
    // Month 3, station 1 and position 125 show as "03/01/000125".
    key_->setText(strzero(key.miesiac, 2) + '/' + strzero(key.stanowisko, 2) + '/' + strzero(key.pozycja, 6));
    return key;
}

void HeaderFields::start_document()
{
    number->set_value({});
    namesakes_->clear();
    // Must precede `propose_key`, which takes the month from this field.
    posting_date->set_value(defaults_.glob_data);
    // Taken once for each document, so `value` gives the same time stamp however often it is
    // called.
    time_rej_ = clock_.now();
    propose_key();
}

void HeaderFields::follow_posting_date()
{
    const Date date = posting_date->value();
    const bool active = date.month() == book_.active_month().month;
    month_->text_colour(active ? ui::colour::blue : ui::colour::red)->setText(mies(date.month()));
    // Overwrites a document date typed earlier, so a differing one has to be entered after the
    // posting date.
    document_date->set_value(date);
    // Positions are looked up by month, so a new date can change the number.
    propose_key();
}

} // namespace qal
