/*
 * Two modal pickers, one for registers and one for contractors, each run by a function that reads
 * the choice while the dialog still exists and turns a cancelled dialog into 0 or nothing. The
 * register picker is a plain list. The contractor picker adds columns, colours, layout and
 * captions to ContractorPicker, which supplies the grid, the search and the choice.
 */
#include "vat/ui/pickers.h"

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/book.h"
#include "shell/settings/general_settings.h"
#include "shell/texts.h"
#include "vat/contractors.h"
#include "vat/ui/contractor_picker.h"

namespace qal {
namespace {

class GetRej : public ui::Dialog {
public:
    explicit GetRej(const Query<Rejestr>& rows) : Dialog("get_rej", "Wskaż rejestr")
    {
        set_content(
            ui::column({ui::grow(list_), ui::row({ui::stretch(), ui::button("bt_ok", "OK", [this] { accept(); })})}));
        list_->setMinimumSize(440, 240);
        // Picking a row closes the dialog just as OK does; either way choice() reads the grid's
        // current row.
        list_->on_pick([this](const Rejestr&) { accept(); })->set_query(rows);
    }

    // With no current row, as in an empty list, this is the number of a blank Rejestr.
    int choice() const { return list_->current().value_or(Rejestr()).rejestr; }

private:
    ui::Grid<Rejestr>* list_ = ui::grid<Rejestr>(
        "grid1", {{"Num.", 45, &Rejestr::rejestr}, {"Typ", 40, &Rejestr::status}, {"Nazwa", 330, &Rejestr::nazwa}});
};

// Joins two halves of a name or address: "Firma  " and " ABC" become "Firma ABC". The space is put
// in even when one half is empty.
QString joined(const QString& first, const QString& second)
{
    return first.trimmed() + ' ' + second.trimmed();
}

class GetKli : public ContractorPicker {
public:
    GetKli(const Book& book, const QString& title, const QString& group)
        : ContractorPicker(book, title,
                           {.grid = "grid1",
                            .sought = "pole_szukaj",
                            .nip_width = 15,
                            .any_choice_restarts = false,
                            .failure_goes_last = true})
    {
        using Column = ui::Column<AdrKnt>;
        // The headers of the first two columns change the order of the list; the last two columns
        // are put together from two fields each and have no order of their own.
        grid_->set_columns({
            Column("NIP", 120, &AdrKnt::nip).on_header([this] { order_by(adr_knt2); }),
            Column("Konto w QAL", 125, &AdrKnt::konto).on_header([this] { order_by(adr_knt1); }),
            {"Nazwa", 300, [](const AdrKnt& card) { return joined(card.nazwa_1, card.nazwa_2); }},
            {"Adres", 280, [](const AdrKnt& card) { return joined(card.nazwa_3, card.nazwa_4); }},
        });
        // The group is captured by copy, since rows are still being coloured after the
        // constructor's parameter is gone. It decides the colour alone: yellow for an account that
        // fits the group, grey for the others, which remain in the list.
        grid_->row_style([group](const AdrKnt& card) {
            return fun_ok_ktr(group, card.konto) ? ui::colour::yellow : ui::colour::light_grey;
        });
        grid_->setMinimumSize(850, 300);
        // Typing only moves through the list, by the text that cnv_nip makes of the input; the
        // fuller search waits for the button.
        sought_->on_typed([this] { stand_on_prefix(adr_knt2, cnv_nip(sought_->value())); });

        set_content(ui::column({
            ui::row({"NIP lub fragment nazwy:", sought_, ui::button("bt_szukaj", "szukaj", [this] { search(); })}),
            ui::grow(grid_),
            ui::table({{"Nazwa", names_[0], "Konto:", account_},
                       {{}, names_[1], "NIP:", nip_},
                       {{}, names_[2]},
                       {{}, names_[3]}}),
            ui::row({ui::stretch(), ui::button("bt_ok", "OK", [this] { accept(); }),
                     ui::button("bt_esc", "Rezygnacja", [this] { reject(); })->no_tab_stop()}),
        }));
        // Comes last, once the grid has its columns and colours and the controls are placed.
        start();
    }
};

} // namespace

int get_rej(const Book& book, std::optional<RegisterKind> only)
{
    // Without `only`, registers of both kinds are listed.
    GetRej picker(register_rows(book, only));
    return picker.run() ? picker.choice() : 0;
}

std::optional<AdrKnt> get_kli(const Book& book, const GeneralSettings& settings, RegisterKind kind)
{
    // The kind decides both the title and the group of accounts to be highlighted: std_cent_odb
    // for sales, std_cent_dst for purchases.
    const bool customer = kind == RegisterKind::sales;
    GetKli picker(book, customer ? "Znajdź odbiorcę" : "Znajdź dostawcę",
                  customer ? settings.std_cent_odb : settings.std_cent_dst);
    return picker.run() ? std::optional(picker.choice()) : std::nullopt;
}

} // namespace qal
