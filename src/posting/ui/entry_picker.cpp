/*
 * Lists an account's entries in a modal window and turns the user's choice into settlements. A
 * right click marks or unmarks an entry, and the marks, kept as record numbers, drive both the
 * look of the rows and the final result. The choice is read only after the dialog was accepted.
 */
#include "posting/ui/entry_picker.h"

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"

namespace qal {
namespace {

std::vector<ui::Column<Zapis>> entry_columns()
{
    return {
        {"Kod transakcji", 240, [](const Zapis& entry) { return entry.symbol_k + " / " + entry.dokument_k; }},
        {"Data", 90, &Zapis::z_dnia_k},
        {"Wg dokumentu", 170, [](const Zapis& entry) { return entry.symbol + " / " + entry.dokument; }},
        {"z dnia", 90, &Zapis::z_dnia},
        {"Kwota", 115, &Zapis::kwota},
        {"Strona", 50, &Zapis::strona},
        {"Ilość", 85, &Zapis::ilosc},
        {"Termin", 90, &Zapis::data_plat},
        {"Opis", 190, [](const Zapis& entry) { return entry.opis + "  " + entry.opis_2; }},
    };
}

class GetZapisy : public ui::Dialog {
public:
    GetZapisy(const Database& book, const Account& account, std::optional<Side> side)
        : Dialog("get_zapisy", "Wyszukiwanie zapisu korespondującego (numeru transakcji) dla konta: " + account.text()),
          book_(book), side_(side)
    {
        remove_close_box();
        entries_->row_style([this](const Zapis& entry) { return style(entry); })
            ->on_right_click([this](const Zapis& entry) { toggle_mark(entry); })
            ->on_pick([this](const Zapis&) { accept(); });
        entries_->set_query(entries_of(book, account));
        set_content(ui::column({
            entries_,
            ui::row({"prawy klawisz - zaznacz kilka transakcji", ui::stretch(),
                     ui::button("bt_ok", "OK", [this] { accept(); }),
                     ui::button("bt_end", "rezygnacja", [this] { reject(); })}),
        }));
        resize(1180, 420);
    }

    EntryPick choice()
    {
        const std::optional<Zapis> current = entries_->current();
        // Without entries there is no current row, and OK then gives an empty pick rather than a
        // cancelled one.
        if (!current)
            return {};
        // The current row counts as marked even if it was never right-clicked, so a plain OK
        // settles that one entry.
        marked_.insert(current->recno);
        // The marks hold only record numbers, so the book is needed to reach the entries behind
        // them.
        return {settle(*current, side_), settle_all(book_, marked_, side_)};
    }

private:
    ui::CellStyle style(const Zapis& entry) const
    {
        const bool marked = marked_.contains(entry.recno);
        // When a side is given, entries not known to be on it turn yellow, including those whose
        // side is unknown. Without a side no entry is singled out.
        const bool other_side = side_ && entry.strona.known() != side_;
        return {other_side ? ui::colour::yellow : ui::colour::light_grey, {}, marked, marked ? 11 : 9};
    }

    void toggle_mark(const Zapis& entry)
    {
        // `erase` gives the number of removed elements, so zero means that the entry was not
        // marked yet.
        if (!marked_.erase(entry.recno))
            marked_.insert(entry.recno);
        // The marks live outside the grid, which must be told to apply the row style again.
        entries_->restyle();
    }

    const Database& book_;
    std::optional<Side> side_;
    std::set<RecordNo> marked_;
    ui::Grid<Zapis>* entries_ = ui::grid<Zapis>("grid1", entry_columns());
};

} // namespace

std::optional<EntryPick> get_zapisy(const Database& book, const Account& account, std::optional<Side> side,
                                    const QWidget* near)
{
    GetZapisy picker(book, account, side);
    if (near)
        picker.place_near(near);
    return picker.run() ? std::optional(picker.choice()) : std::nullopt;
}

} // namespace qal
