/*
 * Shows the cards of a sibling register in a grid and gives back the one chosen. Typing jumps to a
 * card through seek_card(), while the button steps through matches with scan_cards(); both share
 * the search text and `scan_start_`.
 */
#include "ledger/ui/register_picker.h"

#include "ledger/contractor_link.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"

namespace qal {
namespace {

class KtrQal : public ui::Dialog {
public:
    KtrQal(SiblingTable table, std::vector<SiblingCard> cards)
        : Dialog("ktr_qal", "Kartoteka " + register_owners(table))
    {
        set_content(ui::column({
            ui::row({"Szukaj:", search_->stretchy()->on_typed([this] { seek(); }),
                     ui::button("bt_szukaj", "szukaj...", [this] { scan(); })}),
            ui::grow(list_->on_pick([this](const SiblingCard&) { accept(); })),
            ui::row({ui::stretch(), ui::button("bt_ok", "OK", [this] { accept(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        list_->setMinimumSize(860, 340);
        // Stable, so cards with the same number keep the order they came in.
        std::ranges::stable_sort(cards, {}, &SiblingCard::kod);
        list_->set_rows(std::move(cards));
    }

    std::optional<SiblingCard> choice() const { return list_->current(); }

private:
    void seek()
    {
        // New text starts the button's search from the top again.
        scan_start_ = 0;
        // seek_card() works on a copy that it may reorder, so the copy goes back into the grid
        // before its index is used. Without a match the first row is taken.
        std::vector<SiblingCard> cards = list_->rows();
        const auto found = seek_card(cards, search_->value());
        list_->set_rows(std::move(cards));
        list_->go_to_index(found.value_or(0));
    }

    void scan()
    {
        const ui::WaitLine wait("Poczekaj chwilę... szukam...");
        const auto found = scan_cards(list_->rows(), search_->value(), scan_start_);
        // A hit at row 7 makes the next click start at 8; after a miss it starts at 0 again, so
        // the search wraps round.
        scan_start_ = found ? *found + 1 : 0;
        if (found)
            list_->go_to_index(*found);
        list_->focus();
    }

    size_t scan_start_ = 0;
    ui::TextField* search_ = ui::text_field("pole_seek", 50);
    ui::Grid<SiblingCard>* list_ = ui::grid<SiblingCard>("grid1", {{"Numer", 56, &SiblingCard::kod},
                                                                   {"Nazwa-skrót", 150, &SiblingCard::nazwa},
                                                                   {"Nazwa", 270, sibling_name},
                                                                   {"Adres", 250, sibling_address},
                                                                   {"NIP", 110, &SiblingCard::nip}});
};

} // namespace

std::optional<SiblingCard> ktr_qal(SiblingTable table, std::vector<SiblingCard> cards)
{
    KtrQal picker(table, std::move(cards));
    // Cancelling gives nullopt even though a row is current.
    return picker.run() ? picker.choice() : std::nullopt;
}

QString sibling_name(const SiblingCard& card)
{
    return card.nazwa_1.trimmed() + u' ' + card.nazwa_2.trimmed();
}

QString sibling_address(const SiblingCard& card)
{
    return card.nazwa_3.trimmed() + u' ' + card.nazwa_4.trimmed();
}

} // namespace qal
