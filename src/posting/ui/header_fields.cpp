#include "posting/ui/header_fields.h"

#include "posting/line_entry.h"
#include "shell/context.h"
#include "shell/dates.h"
#include "shell/numbers.h"

namespace qal {

HeaderFields::HeaderFields(Context& context, int station) : context_(context), station_(station)
{
    posting_date->on_typed([this] { follow_posting_date(); })->on_leave([this] { follow_posting_date(); });
    number->on_typed([this] { namesakes_->setText(document_lines_text(context_.book(), number->value())); });
    symbol->set_value(context.glob_sym);
    document_date->set_value(context.glob_data);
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
    const JournalKey key = next_position(context_.book(), Month::of(posting_date->value()), station_);
    key_->setText(strzero(key.miesiac, 2) + '/' + strzero(key.stanowisko, 2) + '/' + strzero(key.pozycja, 6));
    return key;
}

void HeaderFields::start_document()
{
    number->set_value({});
    namesakes_->clear();
    posting_date->set_value(context_.glob_data);
    time_rej_ = context_.clock.now();
    propose_key();
}

void HeaderFields::follow_posting_date()
{
    const Date date = posting_date->value();
    const bool active = date.month() == context_.book().active_month().month;
    month_->text_colour(active ? ui::colour::blue : ui::colour::red)->setText(mies(date.month()));
    document_date->set_value(date);
    propose_key();
}

} // namespace qal
