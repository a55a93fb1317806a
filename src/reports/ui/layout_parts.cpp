/*
 * Turns months, debit and credit pairs and journal lines into the texts, columns and cells that
 * report layouts share. The helpers for a pair all put Wn before Ma; a change of order in one of
 * them would set amounts or sums under the wrong heading.
 */
#include "reports/ui/layout_parts.h"

#include "shell/dates.h"
#include "shell/numbers.h"

namespace qal {

QString month_title(Month month)
{
    return (mies(month.month) + ' ' + QString::number(month.year)).trimmed();
}

void add_sides(std::vector<print::Column>& columns, const QString& head)
{
    for (const char* side : {"Wn", "Ma"})
        columns.push_back(print::amount(side).under(head));
}

void add_sides(print::Cells& cells, Sides sides)
{
    cells.insert(cells.end(), {sides.wn, sides.ma});
}

std::vector<Quantity> sums_of(Sides sides)
{
    return {Quantity(sides.wn), Quantity(sides.ma)};
}

QString journal_number(const Zapis& line)
{
    return strzero(line.miesiac, 2) + '/' + strzero(line.stanowisko, 2) + '/' + strzero(line.pozycja, 6);
}

QString document_text(const QString& symbol, const QString& number)
{
    // Symbol "FV" with number "FV 12/03" returns the number unchanged; with number "12/03 " the
    // result is joined and trimmed to "FV 12/03".
    return number.startsWith(symbol) ? number : symbol + ' ' + number.trimmed();
}

QString description(const Zapis& line)
{
    return line.opis.trimmed() + ' ' + line.opis_2.trimmed();
}

print::Cell debit(const Zapis& line)
{
    // Tests the same counted() side as credit does, so a line fills at most one of the two
    // columns.
    return print::only_if(line.strona.counted() == Side::wn, line.kwota);
}

print::Cell credit(const Zapis& line)
{
    return print::only_if(line.strona.counted() == Side::ma, line.kwota);
}

print::Signatures signatures(const print::Letterhead& letterhead)
{
    return {{{"Sporządził", letterhead.printed_by}, {"Sprawdził"}, {"Zatwierdził"}}};
}

} // namespace qal
