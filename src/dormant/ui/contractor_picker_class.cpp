/*
 * Lets the user choose a contractor's card from a grid, by a quick seek on the beginning of an
 * account or name, or by a slower search through the cards' text. `cards_` holds the cards in the
 * order now shown and `card_` the one that OK would return. `first_s_` decides whether the next
 * search starts at the first card or goes on after `card_`.
 */
#include "dormant/ui/contractor_picker_class.h"

#include "platform/ui/kit.h"
#include "shell/book.h"
#include "shell/texts.h"
#include "vat/contractors.h"

namespace qal {
namespace {

constexpr int account_shape = 9;

/// A text that has an account's shape: nine characters at least, with a dash as the fourth or the ninth.
bool looks_like_account(const QString& text)
{
    // The length is tested first, which keeps both positions within the text. "123-45678" passes
    // by its fourth character; a text without a dash never does.
    return text.size() >= account_shape && (text[3] == u'-' || text[8] == u'-');
}

class GetKli : public ui::Dialog {
public:
    GetKli(const Book& book, const ContractorPickerLook& look)
        : Dialog("get_kli", look.title), book_(book), cards_(book.rows(adr_knt1))
    {
        std::vector<ui::Column<AdrKnt>> columns = look.columns;
        // The first two columns sort by their headers; the size checks allow a look with fewer
        // columns.
        if (!columns.empty())
            columns[0].on_header([this] { order_by(adr_knt1)->focus(); });
        if (columns.size() > 1)
            columns[1].on_header([this] { order_by(adr_knt2)->focus(); });
        grid_->set_columns(columns);
        grid_->on_pick([this](const AdrKnt&) { accept(); })->on_select([this](const AdrKnt& card) {
            first_s_ = true;
            show_card(card);
        });
        grid_->setMinimumSize(820, 300);
        sought_->on_typed([this] { seek(); });

        set_content(ui::column({
            ui::row({sought_, ui::button("Command2", "szukaj", [this] { search(); }), ui::stretch()}),
            ui::grow(grid_),
            ui::table(
                {{"Nazwa", names_[0], {}, account_}, {{}, names_[1], "NIP:", nip_}, {{}, names_[2]}, {{}, names_[3]}}),
            ui::row({ui::grow(info_), anchor_, ui::button("Command4", "OK", [this] { accept(); }),
                     ui::button("Command6", "Rezygnacja", [this] { reject(); })->no_tab_stop()}),
        }));
        info_->lines_high(2);
        grid_->set_query(cards_);
        // The grid's current card becomes the choice at once, so OK can be pressed without
        // selecting.
        show_card(grid_->current());
    }

    AdrKnt choice() const { return card_.value_or(AdrKnt()); }

private:
    static ui::TextField* detail(const QString& name, int width) { return ui::text_field(name, width)->read_only(); }

    void show_card(const std::optional<AdrKnt>& card)
    {
        card_ = card;
        const AdrKnt shown = choice();
        for (size_t line = 0; line < names_.size(); ++line)
            names_[line]->set_value(std::array{shown.nazwa_1, shown.nazwa_2, shown.nazwa_3, shown.nazwa_4}[line]);
        account_->set_value(card ? shown.konto.text() : QString());
        nip_->set_value(shown.nip);
    }

    // When nothing was found the grid stays where it was, but the choice and the detail fields are
    // emptied.
    void stand_on(const std::optional<AdrKnt>& found)
    {
        if (found)
            grid_->go_to(*found);
        show_card(found);
    }

    ui::Grid<AdrKnt>* order_by(const Tag<AdrKnt>& order)
    {
        // `cards_` must change together with the grid, because seek and search run on it.
        cards_ = book_.rows(order);
        grid_->set_query(cards_, ui::Place::keep);
        return grid_;
    }

    void seek()
    {
        first_s_ = true;
        const QString text = sought_->value().trimmed();
        // An account shape seeks in the first order, anything else in the second, and the grid is
        // re-sorted to match.
        if (looks_like_account(text)) {
            order_by(adr_knt1);
            stand_on(cards_.prefix(text.toUpper()).first());
        } else {
            order_by(adr_knt2);
            stand_on(cards_.prefix(cnv_nip(text).trimmed()).first());
        }
        sought_->focus();
    }

    void search()
    {
        // A search that found nothing leaves no card and a false `first_s_`. The next press then
        // only sets the flag again, and the one after it searches from the first card.
        if (first_s_ || card_) {
            const ui::WaitLine wait("Poczekaj chwilę... szukam...");
            const auto mentions = [text = sought_->value().trimmed()](const AdrKnt& card) {
                return card_mentions(card, text);
            };
            stand_on((first_s_ ? cards_ : cards_.after(*card_)).filter(mentions).first());
            // Cleared after `stand_on`, since the grid's selection handler sets it to true.
            first_s_ = false;
        } else
            first_s_ = true;
        grid_->focus();
    }

    const Book& book_;
    Query<AdrKnt> cards_;
    std::optional<AdrKnt> card_; ///< nothing after a seek or search that found none: the cards stand past their end
    bool first_s_ = true;        ///< the next search starts from the first card

    ui::TextField* sought_ = ui::text_field("pole_seek", 15);
    ui::Grid<AdrKnt>* grid_ = ui::grid<AdrKnt>("Grid1");
    std::array<ui::TextField*, 4> names_{detail("pole_nazwa_1", 50), detail("pole_nazwa_2", 50),
                                         detail("pole_nazwa_3", 50), detail("pole_nazwa_4", 50)};
    ui::TextField* account_ = detail("pole_konto", Account::length);
    ui::TextField* nip_ = detail("pole_nip", 14);
    ui::TextBox* info_ = ui::text_box("pole_info");
    ui::TextField* anchor_ = ui::text_field("pk", 1)->shown(false); ///< where a creator would add controls
};

} // namespace

std::optional<AdrKnt> get_kli_class(const Book& book, const ContractorPickerLook& look)
{
    // OK without a card returns an empty card, while cancelling returns nothing.
    GetKli picker(book, look);
    return picker.run() ? std::optional(picker.choice()) : std::nullopt;
}

} // namespace qal
