/*
 * Builds the two printouts of the category page: the list of lines and the table of totals. For
 * the list, the sort decides three things that must agree: the group value of each row, the
 * caption of the groups and the layout name. The lines are not sorted here, so they must arrive in
 * the order that the sort names.
 */
#include "reports/ui/category_layouts.h"

namespace qal {

namespace {

// Gives the value that puts a line in its group. By month, year 2024 and month 3 give "2024 - 03";
// the year is included because a list over all years holds the same month more than once.
QString group_of(const Zapis& line, EntrySort sort, const CategoryKind& type)
{
    switch (sort) {
    case EntrySort::month:
        return QString("%1 - %2").arg(line.rok).arg(line.miesiac, 2, 10, QChar('0'));
    case EntrySort::account:
        return line.konto.text();
    case EntrySort::date:
        return line.data.text();
    case EntrySort::category:
        // The gathered lines share the chosen category, so grouping by it would give a single
        // group. The category of the other type is used instead.
        return type.is_first() ? line.kat_2 : line.kat_1;
    }
    return {};
}

QString group_caption(EntrySort sort, const CategoryKind& type)
{
    switch (sort) {
    case EntrySort::month:
        return "Miesiąc: %1";
    case EntrySort::account:
        return "Konto: %1";
    case EntrySort::date:
        return "Dzień: %1";
    case EntrySort::category:
        // The second argument puts a %1 back into the text for the group value to fill later. If
        // the other type's text is 2, the result is "Kategoria 2: %1".
        return QString("Kategoria %1: %2").arg(type.other().text(), "%1");
    }
    return {};
}

QString entry_number(const Zapis& line)
{
    return QString("%1/%2/%3")
        .arg(line.stanowisko, 2, 10, QChar('0'))
        .arg(line.pozycja, 6, 10, QChar('0'))
        .arg(line.zapis);
}

} // namespace

QString entries_layout(EntrySort sort, const CategoryKind& type)
{
    switch (sort) {
    case EntrySort::month:
        return "kat_lism";
    case EntrySort::account:
        return "kat_lisk";
    case EntrySort::date:
        return "kat_lisd";
    case EntrySort::category:
        // The number in the layout name is that of the category grouped by, not of the chosen one:
        // a list for the first type prints through kat_list2.
        return type.is_first() ? "kat_list2" : "kat_list1";
    }
    return {};
}

print::Report kat_lis(const print::Letterhead& letterhead, const QString& opis_kat, EntrySort sort,
                      const CategoryKind& type, const std::vector<Zapis>& lines)
{
    print::Table table{
        .columns = {print::label("Rok/ms."), print::label("Zapis"), print::label("Konto"), print::amount("Kwota WN"),
                    print::amount("Kwota MA"), print::label("Data"), print::text("Dokument"), print::text("Opis"),
                    print::label("Kat-1"), print::label("Kat-2")},
        .rows = print::rows_of(
            lines,
            [sort, type](const Zapis& line) {
                const bool debit = line.strona.counted() == Side::wn;
                // The cells must follow the order of the columns above. The amount goes to one
                // side and the other cell is left to only_if(), as in the page's grid.
                return print::Row{
                    .cells = {QString("%1/%2").arg(line.rok).arg(line.miesiac, 2, 10, QChar('0')), entry_number(line),
                              line.konto.text(), print::only_if(debit, line.kwota), print::only_if(!debit, line.kwota),
                              line.data, line.symbol + " / " + line.dokument,
                              (line.opis.trimmed() + ' ' + line.opis_2.trimmed()).trimmed(), line.kat_1, line.kat_2},
                    .group = group_of(line, sort, type)};
            }),
        .groups = {.heading = group_caption(sort, type), .total = "Razem %1"},
        .total = "Razem"};
    return {.layout = entries_layout(sort, type),
            .orientation = print::Orientation::landscape,
            .letterhead = letterhead,
            .title = "Zestawienie zapisów według kategorii",
            .subtitles = {"Kategoria: " + opis_kat},
            .blocks = {table}};
}

print::Report kat_agr(const print::Letterhead& letterhead, const QString& opis_kat,
                      const std::vector<EntryTotal>& totals)
{
    // The totals have no groups, just one closing sum, so neither the sort nor the category type
    // is needed here.
    print::Table table{.columns = {print::text("Nazwa"), print::label("Wartość"), print::amount("Suma WN"),
                                   print::number("Il.dekr.WN"), print::amount("Suma MA"), print::number("Il.dekr.MA")},
                       .rows = print::rows_of(totals,
                                              [](const EntryTotal& total) {
                                                  return print::Row{.cells = {total.nazwa, total.klucz, total.suma_wn,
                                                                              total.ilosc_wn, total.suma_ma,
                                                                              total.ilosc_ma}};
                                              }),
                       .total = "Razem"};
    return {.layout = "kat_agr",
            .letterhead = letterhead,
            .title = "Zestawienie zapisów według kategorii - sumy",
            .subtitles = {"Kategoria: " + opis_kat},
            .blocks = {table}};
}

} // namespace qal
