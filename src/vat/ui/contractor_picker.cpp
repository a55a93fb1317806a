/*
 * Runs a grid of contractor cards with a details panel and a repeatable text search. cards_ is the
 * query in the current order, card_ the card shown in the details, and first_s_ says whether the
 * next search begins at the top or after card_. Selecting a row, a prefix jump and a search all
 * end in show_card, which keeps card_ and the fields alike.
 */
#include "vat/ui/contractor_picker.h"

#include "shell/book.h"
#include "vat/contractors.h"

namespace qal {
namespace {

ui::TextField* read_only_field(const QString& name, int width)
{
    return ui::text_field(name, width)->read_only();
}

} // namespace

ContractorPicker::ContractorPicker(const Book& book, const QString& title, const ContractorPickerControls& controls)
    : Dialog("get_kli", title), book_(book), sought_(ui::text_field(controls.sought, 15)),
      grid_(ui::grid<AdrKnt>(controls.grid)), names_{read_only_field("pole_nazwa_1", 50),
                                                     read_only_field("pole_nazwa_2", 50),
                                                     read_only_field("pole_nazwa_3", 50),
                                                     read_only_field("pole_nazwa_4", 50)},
      account_(read_only_field("pole_konto", Account::length)), nip_(read_only_field("pole_nip", controls.nip_width)),
      controls_(controls), cards_(book.rows(adr_knt1))
{
    grid_->on_pick([this](const AdrKnt&) { accept(); })->on_select([this](const AdrKnt& card) {
        // Must run before show_card, which overwrites the card compared here. With record 7
        // current, choosing record 9 restarts the search; choosing 7 again does so only under
        // any_choice_restarts.
        first_s_ = first_s_ || controls_.any_choice_restarts || !card_ || card_->recno != card.recno;
        show_card(card);
    });
}

void ContractorPicker::start()
{
    grid_->set_query(cards_);
    show_card(grid_->current());
}

void ContractorPicker::show_card(const std::optional<AdrKnt>& card)
{
    card_ = card;
    const AdrKnt shown = choice();
    const std::array lines{shown.nazwa_1, shown.nazwa_2, shown.nazwa_3, shown.nazwa_4};
    for (size_t line = 0; line < names_.size(); ++line)
        names_[line]->set_value(lines[line]);
    // Tests the card itself, because a blank card's account could still have a text to show.
    account_->set_value(card ? shown.konto.text() : QString());
    nip_->set_value(shown.nip);
}

void ContractorPicker::stand_on(const std::optional<AdrKnt>& found)
{
    if (found)
        grid_->go_to(*found);
    else if (controls_.failure_goes_last)
        grid_->go_last();
    // Comes after the grid has moved, so that card_ ends up empty after a failed search even if
    // the grid reports its last row as selected.
    show_card(found);
}

ui::Grid<AdrKnt>* ContractorPicker::order_by(const Tag<AdrKnt>& order)
{
    cards_ = book_.rows(order);
    grid_->set_query(cards_, ui::Place::keep);
    return grid_;
}

void ContractorPicker::stand_on_prefix(const Tag<AdrKnt>& order, const QString& prefix)
{
    first_s_ = true;
    // order_by replaces cards_, so it has to precede the prefix search, which runs on the key of
    // that order.
    order_by(order);
    stand_on(cards_.prefix(prefix).first());
}

void ContractorPicker::search()
{
    // With matches A and B and no row chosen in between, successive searches give A, B, then
    // nothing. The one after that finds card_ empty and only sets first_s_, and the next gives A
    // again.
    if (first_s_ || card_) {
        const ui::WaitLine wait("Poczekaj chwilę... szukam...");
        const auto mentions = [text = sought_->value()](const AdrKnt& card) { return card_mentions(card, text); };
        stand_on((first_s_ ? cards_ : cards_.after(*card_)).filter(mentions).first());
        // Cleared after stand_on, so that a selection reported while the grid moves cannot send
        // the next search back to the top.
        first_s_ = false;
    } else
        first_s_ = true;
    grid_->focus();
}

} // namespace qal
