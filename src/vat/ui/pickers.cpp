#include "vat/ui/pickers.h"

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/book.h"
#include "shell/settings/general_settings.h"
#include "shell/texts.h"
#include "vat/contractors.h"

namespace qal {
namespace {

class GetRej : public ui::Dialog {
public:
    explicit GetRej(const Query<Rejestr>& rows) : Dialog("get_rej", "Wskaż rejestr")
    {
        set_content(
            ui::column({ui::grow(list_), ui::row({ui::stretch(), ui::button("bt_ok", "OK", [this] { accept(); })})}));
        list_->setMinimumSize(440, 240);
        list_->on_pick([this](const Rejestr&) { accept(); })->set_query(rows);
    }

    int choice() const { return list_->current().value_or(Rejestr()).rejestr; }

private:
    ui::Grid<Rejestr>* list_ = ui::grid<Rejestr>(
        "grid1", {{"Num.", 45, &Rejestr::rejestr}, {"Typ", 40, &Rejestr::status}, {"Nazwa", 330, &Rejestr::nazwa}});
};

QString joined(const QString& first, const QString& second)
{
    return first.trimmed() + ' ' + second.trimmed();
}

class GetKli : public ui::Dialog {
public:
    GetKli(const Book& book, const QString& title, const QString& group)
        : Dialog("get_kli", title), book_(book), cards_(book.rows(adr_knt1))
    {
        using Column = ui::Column<AdrKnt>;
        list_->set_columns({
            Column("NIP", 120, &AdrKnt::nip).on_header([this] { order_by(adr_knt2); }),
            Column("Konto w QAL", 125, &AdrKnt::konto).on_header([this] { order_by(adr_knt1); }),
            {"Nazwa", 300, [](const AdrKnt& card) { return joined(card.nazwa_1, card.nazwa_2); }},
            {"Adres", 280, [](const AdrKnt& card) { return joined(card.nazwa_3, card.nazwa_4); }},
        });
        list_->row_style([group](const AdrKnt& card) {
            return fun_ok_ktr(group, card.konto) ? ui::colour::yellow : ui::colour::light_grey;
        });
        list_->on_pick([this](const AdrKnt&) { accept(); })->on_select([this](const AdrKnt& card) {
            first_s_ = first_s_ || !card_ || card_->recno != card.recno;
            show_card(card);
        });
        list_->setMinimumSize(850, 300);
        sought_->on_typed([this] { seek_nip(); });

        set_content(ui::column({
            ui::row({"NIP lub fragment nazwy:", sought_, ui::button("bt_szukaj", "szukaj", [this] { search(); })}),
            ui::grow(list_),
            ui::table({{"Nazwa", names_[0], "Konto:", account_},
                       {{}, names_[1], "NIP:", nip_},
                       {{}, names_[2]},
                       {{}, names_[3]}}),
            ui::row({ui::stretch(), ui::button("bt_ok", "OK", [this] { accept(); }),
                     ui::button("bt_esc", "Rezygnacja", [this] { reject(); })->no_tab_stop()}),
        }));
        list_->set_query(cards_);
        show_card(list_->current());
    }

    AdrKnt choice() const { return card_.value_or(AdrKnt()); }

private:
    static ui::TextField* detail(const QString& name, int width) { return ui::text_field(name, width)->read_only(); }

    void show_card(const std::optional<AdrKnt>& card)
    {
        card_ = card;
        const AdrKnt shown = choice();
        names_[0]->set_value(shown.nazwa_1);
        names_[1]->set_value(shown.nazwa_2);
        names_[2]->set_value(shown.nazwa_3);
        names_[3]->set_value(shown.nazwa_4);
        account_->set_value(shown.konto.text());
        nip_->set_value(shown.nip);
    }

    void stand_on(const std::optional<AdrKnt>& found)
    {
        if (found)
            list_->go_to(*found);
        else
            list_->go_last();
        show_card(found);
    }

    void order_by(const Tag<AdrKnt>& order)
    {
        cards_ = book_.rows(order);
        list_->set_query(cards_, ui::Place::keep);
    }

    void seek_nip()
    {
        first_s_ = true;
        order_by(adr_knt2);
        stand_on(cards_.prefix(cnv_nip(sought_->value())).first());
    }

    void search()
    {
        if (first_s_ || card_) {
            const ui::WaitLine wait("Poczekaj chwilę... szukam...");
            const auto mentions = [text = sought_->value()](const AdrKnt& card) { return card_mentions(card, text); };
            stand_on((first_s_ ? cards_ : cards_.after(*card_)).filter(mentions).first());
            first_s_ = false;
        } else
            first_s_ = true;
        list_->focus();
    }

    const Book& book_;
    Query<AdrKnt> cards_;
    std::optional<AdrKnt> card_; ///< nothing after a search that failed, though the grid always has a current row
    bool first_s_ = true;        ///< the next search starts from the top

    ui::TextField* sought_ = ui::text_field("pole_szukaj", 15);
    ui::Grid<AdrKnt>* list_ = ui::grid<AdrKnt>("grid1");
    std::array<ui::TextField*, 4> names_{detail("pole_nazwa_1", 50), detail("pole_nazwa_2", 50),
                                         detail("pole_nazwa_3", 50), detail("pole_nazwa_4", 50)};
    ui::TextField* account_ = detail("pole_konto", Account::length);
    ui::TextField* nip_ = detail("pole_nip", 15);
};

} // namespace

int get_rej(const Book& book, std::optional<RegisterKind> only)
{
    GetRej picker(register_rows(book, only));
    return picker.run() ? picker.choice() : 0;
}

std::optional<AdrKnt> get_kli(const Book& book, const GeneralSettings& settings, RegisterKind kind)
{
    const bool customer = kind == RegisterKind::sales;
    GetKli picker(book, customer ? "Znajdź odbiorcę" : "Znajdź dostawcę",
                  customer ? settings.std_cent_odb : settings.std_cent_dst);
    return picker.run() ? std::optional(picker.choice()) : std::nullopt;
}

} // namespace qal
