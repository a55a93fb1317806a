/*
 * Lists the journal lines of one account, opens a line's document on a double click and clears the
 * settlement key of the current line. The grid runs on a query over zapisy3 for the account, and
 * both actions reach the book through the line's recno. The document window lives in dek_obj_,
 * which belongs to the caller and not to this dialog.
 */
#include "settlement/ui/entry_list_dialog.h"

#include "platform/values/picture.h"
#include "settlement/key_clearing.h"
#include "shell/book.h"
#include "shell/numbers.h"
#include "shell/settings/year_settings.h"

namespace qal {
namespace {

std::vector<ui::Column<Zapis>> columns()
{
    using Column = ui::Column<Zapis>;
    // Puts the amount in one of the two side columns: the cell is filled when the line's counted
    // side matches and is empty otherwise.
    const auto on_side = [](Side side) {
        return [side](const Zapis& line) {
            return line.strona.counted() == side ? transzero(line.kwota, u"999,999,999.99") : QString();
        };
    };
    return {
        {"Numer zapisu", 110,
         [](const Zapis& line) {
             // The widths are minimums: 3, 42 and 7 give " 3 / 00042 / 007", while a longer number
             // is shown whole.
             return QString("%1 / %2 / %3")
                 .arg(line.stanowisko, 2)
                 .arg(line.pozycja, 5, 10, QChar('0'))
                 .arg(line.zapis, 3, 10, QChar('0'));
         }},
        {"Data zapisu", 76, &Zapis::data},
        {"Symb.", 40, &Zapis::symbol},
        {"Dokument", 110, &Zapis::dokument},
        {"z dnia", 76, &Zapis::z_dnia},
        Column("Kwota WN", 100, on_side(Side::wn), ui::Align::right),
        Column("Kwota MA", 100, on_side(Side::ma), ui::Align::right),
        {"Opis", 150, [](const Zapis& line) { return " " + line.opis.trimmed() + " " + line.opis_2.trimmed(); }},
        Column(
            "Zapis równoległy", 120,
            [](const Zapis& line) { return transzero(line.ilosc, u"999,999,999.999") + " " + line.waluta; },
            ui::Align::right),
        {"St.roz.", 46, [](const Zapis& line) { return line.stat_roz.text(); }},
        {"Kat-1", 60, &Zapis::kat_1},
        {"Kat-2", 60, &Zapis::kat_2},
        {"Sm.k.", 40, &Zapis::symbol_k},
        {"Dokument kor.", 110, &Zapis::dokument_k},
        {"z dnia", 76, &Zapis::z_dnia_k},
        {"Termin płatn.", 76, &Zapis::data_plat},
    };
}

} // namespace

EntryListDialog::EntryListDialog(Book& book, const User& user, const YearSettings& settings, const Account& account,
                                 ui::Single<PokDek>& dek_obj)
    : Dialog("pok_zaps", "Zapisy konta: " + account.text()), book_(book), user_(user), dek_obj_(dek_obj),
      lines_(ui::grid<Zapis>("grid_zaps", columns()))
{
    const MonthColours& colours = settings.colours;
    // The list keeps a reference to the colours inside settings, so the settings must outlive it.
    lines_->row_style([&colours](const Zapis& line) { return QColor(colours.fun_kol_mies(line.miesiac)); })
        ->back_colour(QColor(settings.general.std_bcol))
        ->on_double_click([this](const Zapis& line) { open_line(line); })
        ->on_change([this] { clear_->setEnabled(!lines_->empty()); });
    lines_->set_query(book.rows(zapisy3).key(account));
    // Sets the button for the first rows; the on_change handler above keeps it in step with the
    // list afterwards.
    clear_->setEnabled(!lines_->empty());
    set_content(ui::column({
        ui::grow(lines_),
        ui::row({clear_, ui::stretch(), ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
    }));
    resize(1200, 520);
    lines_->setFocus();
}

void EntryListDialog::open_line(const Zapis& line)
{
    // The window opened before is destroyed first, so one document at most is open through
    // dek_obj_.
    dek_obj_.destroy();
    // Reads the record afresh by its number, as the listed line may be older than the book; if it
    // cannot be read, the listed line is shown.
    dek_obj_.open(book_, user_, book_.record(ZAPISY, line.recno).value_or(line), PokDek::Surroundings{});
}

void EntryListDialog::clear_key()
{
    // The button depends on the list having rows, not on one being current, so the current line is
    // still checked.
    const auto line = lines_->current();
    if (!line)
        return;
    clear_settlement_key(book_, line->recno);
    ui::message("Kod transakcji został usunięty...", "Gotowe...", 4);
    lines_->setFocus();
}

} // namespace qal
