/*
 * Shows the journal lines that lack a category in a grid and opens the entry view on a double
 * click. The constructor builds the grid once; rebuild then gives it a fresh query, at the start
 * and at each activation. The free functions turn a line into the text of its cells.
 */
#include "reports/ui/uncategorised_window.h"

#include "ledger/accounts.h"
#include "reports/uncategorised.h"
#include "shell/book.h"
#include "shell/numbers.h"

namespace qal {
namespace {

QString line_number(const Zapis& line)
{
    // A pozycja of 27 and a zapis of 4 are shown as 00027 / 0004.
    return QString("%1 / %2 / %3").arg(line.stanowisko, 2).arg(strzero(line.pozycja, 5)).arg(strzero(line.zapis, 4));
}

QString on_side(const Zapis& line, Side side)
{
    // The amount shows in the column of the line's known side; the other stays empty.
    return line.strona.known() == side ? transzero(line.kwota, u"999,999,999.99") : QString();
}

std::vector<ui::Column<Zapis>> columns()
{
    using Column = ui::Column<Zapis>;
    return {
        {"Numer zapisu", 130, line_number},
        {"Data zapisu", 80, &Zapis::data},
        {"Symb.", 40, &Zapis::symbol},
        {"Dokument", 120, &Zapis::dokument},
        {"Konto", 110, [](const Zapis& line) { return fun_ko(line.konto); }},
        Column(
            "Kwota WN", 100, [](const Zapis& line) { return on_side(line, Side::wn); }, ui::Align::right),
        Column(
            "Kwota MA", 100, [](const Zapis& line) { return on_side(line, Side::ma); }, ui::Align::right),
        {"Opis", 260, [](const Zapis& line) { return " " + line.opis.trimmed() + " " + line.opis_2.trimmed(); }},
        Column(
            "Zapis równoległy", 130,
            [](const Zapis& line) { return transzero(line.ilosc, u"999,999,999.999") + " " + line.waluta; },
            ui::Align::right),
        {"St.roz.", 45, [](const Zapis& line) { return line.stat_roz.text(); }},
        {"Kat.1", 60, &Zapis::kat_1},
        {"Kat.2", 60, &Zapis::kat_2},
        {"Termin pł.", 80, &Zapis::data_plat},
        {"Sys.", 40, &Zapis::system},
        {"Mag.", 40, &Zapis::magazyn},
        {"Num.ew.", 70, &Zapis::num_ewid},
        {"Dok.baz.", 80, &Zapis::data_dok},
        {"Dat.rej.", 130, &Zapis::time_rej},
        {"Użytk.", 50, &Zapis::uzytkownik},
    };
}

} // namespace

// The base class is initialised first, so the title reads the mask before it is moved into mask_.
PokBez::PokBez(Book& book, const User& user, QString mask, int type)
    : Window("pok_bez", "Analiza filtra: " + mask + "  dla kategorii nr: " + QString::number(type)), book_(book),
      user_(user), mask_(std::move(mask)), type_(type), lines_(ui::grid<Zapis>("grid_bez", columns()))
{
    lines_->setMinimumSize(1100, 420);
    lines_->on_double_click([this](const Zapis& line) { show_entry(line); });
    set_content(ui::column({
        ui::grow(lines_),
        ui::row({ui::stretch(), ui::button("bt_end", "Rezygnacja", [this] { close(); })}),
    }));
    rebuild();
}

void PokBez::rebuild()
{
    // A type other than 1 and 2 gives no query and empties the grid. Otherwise the grid is asked
    // to keep its place, so that a refresh on return from an entry doesn't lose it.
    if (const auto lines = uncategorised(book_, mask_, type_))
        lines_->set_query(*lines, ui::Place::keep);
    else
        lines_->clear();
}

void PokBez::show_entry(const Zapis& line)
{
    // An entry view opened earlier is destroyed first, so this window has one at most.
    dek_obj_.destroy();
    // The record is read again by its number, as the grid's line may be out of date; if it isn't
    // found, the line itself is shown.
    dek_obj_.open(book_, user_, book_.record(ZAPISY, line.recno).value_or(line), PokDek::Surroundings{});
}

} // namespace qal
