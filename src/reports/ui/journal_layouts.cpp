/*
 * Turns journal data into printable landscape reports: the journal, the opening-balance journal
 * and a month of the revenue book. Each function describes its columns, a callback that makes a
 * row from an entry, and the totals around the rows. Cells are matched to columns by position
 * alone, so a column added in one place needs its cell in the same place of the row. The period
 * and the filter decide which sums open or close the table.
 */
#include "reports/ui/journal_layouts.h"

#include "reports/journal_walk.h"
#include "reports/ui/layout_parts.h"
#include "shell/dates.h"
#include "shell/numbers.h"

namespace qal {
namespace {

using print::Row;

// Without conditions the result is an empty string. Station 3 with symbol FV gives "stanowisko:
// 03, rodzaj dokumentu: FV".
QString filter_text(const DocumentFilter& filter)
{
    QStringList conditions;
    if (filter.by_station())
        conditions << "stanowisko: " + strzero(filter.station, 2);
    if (filter.by_symbol())
        conditions << "rodzaj dokumentu: " + filter.symbol;
    return conditions.join(", ");
}

/// The trial balance counts the opening balance apart from the turnover; these lines let the two be compared.
std::vector<Row> reconciliation(const JournalReport& journal)
{
    const Sides opening = journal.opening_balance;
    // A journal without an opening balance gets no extra lines, as the turnover without it would
    // just repeat the total.
    if (opening == Sides())
        return {};
    // The opening balance may have been posted in the earlier months or in the printed ones, so it
    // is taken from the sum of both. With 1000 earlier, 500 printed and an opening balance of 300,
    // the turnover is 1200.
    const Sides turnover = journal.earlier + journal.total - opening;
    return {Row::total("w tym bilans otwarcia (BO)", {opening.wn, opening.ma}),
            Row::total("Obroty bez bilansu otwarcia", {turnover.wn, turnover.ma})};
}

print::Cell quantity_text(const Zapis& line)
{
    // The condition covers the number and the currency together, so a line without a quantity does
    // not show a lone currency.
    return print::only_if(!line.ilosc.is_zero(), print::number_text(line.ilosc) + ' ' + line.waluta);
}

// Sixteen columns, numbered in their heads. Those from 7 to 15 are the nine amounts, and their
// order has to agree with the order in which amounts_of() yields them.
std::vector<print::Column> revenue_columns()
{
    // Puts the column's number under its head, so 8 and "pozostałe" give "pozostałe" with "(8)" on
    // the next line. Zero amounts are left blank.
    const auto column = [](int number, const QString& head) {
        return print::amount(QString("%1\n(%2)").arg(head).arg(number)).without_zeros();
    };
    return {print::number("Lp.\n(1)"),
            print::label("Data zdarzenia\n(2)"),
            print::text("Nr dowodu księgowego\n(3)"),
            print::text("nazwa\n(4)").under("Kontrahent"),
            print::text("adres\n(5)").under("Kontrahent"),
            print::text("Opis zdarzenia\n(6)"),
            column(7, "sprzedaż towarów i usług").under("Przychód"),
            column(8, "pozostałe").under("Przychód"),
            column(9, "razem").under("Przychód"),
            column(10, "Zakup towarów i materiałów"),
            column(11, "Koszty uboczne zakupu"),
            column(12, "reprez. i reklama").under("Wydatki"),
            column(13, "wynagro-\ndzenia").under("Wydatki"),
            column(14, "pozostałe").under("Wydatki"),
            column(15, "razem 13+14").under("Wydatki"),
            print::label("Uwagi\n(16)")};
}

// Builds the cells in the order of revenue_columns(): six descriptive cells, then the amounts,
// then the remarks. The amounts have to be exactly nine, or the remarks would miss column 16.
Row revenue_row(const KspRow& entry)
{
    const KspAmounts amounts = amounts_of(entry);
    Row row{{entry.numer, entry.z_dnia, document_text(entry.symbol, entry.dokument), entry.nazwa_ktr, entry.adres_ktr,
             entry.opis}};
    row.cells.insert(row.cells.end(), amounts.begin(), amounts.end());
    row.cells.emplace_back(entry.uwagi);
    return row;
}

} // namespace

print::Report drk_dzi1(const print::Letterhead& letterhead, const JournalChoice& choice, const JournalReport& journal)
{
    print::Table table{
        .columns = {print::number("Lp."), print::label("Data księgowania"), print::label("Nr w dzienniku"),
                    print::number("Zapis"), print::text("rodzaj i numer").under("Dowód księgowy"),
                    print::label("z dnia").under("Dowód księgowy"), print::text("Opis operacji"), print::label("Konto"),
                    print::label("Wpro-\nwadził")},
        .rows = print::rows_of(printed_fields(journal.lines),
                               [](const Zapis& line, qint64 ordinal) {
                                   // The row has eleven cells for the nine columns listed above;
                                   // the last two, debit and credit, belong to the columns that
                                   // add_sides() appends. Each row names its month as its group,
                                   // though groups are given a total just for the whole year.
                                   return Row{.cells = {ordinal, line.data, journal_number(line), line.zapis,
                                                        document_text(line), line.z_dnia, description(line), line.konto,
                                                        line.uzytkownik, debit(line), credit(line)},
                                              .group = month_title(posting_month(line))};
                               }),
        .carry_over = true,
        .total = choice.whole_book ? "Razem za cały rok" : "Razem za miesiąc",
        .closing = reconciliation(journal),
        .worked_out_from = sums_of(journal.total)};
    add_sides(table.columns, "Kwota");
    // A whole year is divided into months, each with its own total under the month's title. A
    // single month has no such division and starts instead from the sums carried over from earlier
    // months.
    if (choice.whole_book)
        table.groups = {.total = "Razem %1"};
    else
        table.opening = {"Z przeniesienia z poprzednich miesięcy", {journal.earlier.wn, journal.earlier.ma}};

    const QString period = choice.whole_book ? "cały rok obrotowy" : month_title(choice.month);
    const QString order = choice.order == JournalOrder::date_entry ? "według dat" : "według numerów";
    return {.layout = "drk_dzi1",
            .orientation = print::Orientation::landscape,
            .letterhead = letterhead,
            .title = "Dziennik zapisów",
            .subtitles = {period + ", " + order, filter_text(choice.filter)},
            .blocks = {table, signatures(letterhead)}};
}

// Lays out the opening-balance lines, each with its account's name beside the posting. Eight
// columns are listed here, and the debit and credit cells at the end of a row fall under the two
// added by add_sides().
print::Report drk_dzi3(const print::Letterhead& letterhead, const std::vector<OpeningLine>& lines)
{
    print::Table table{.columns = {print::number("Lp."), print::label("Data księgowania"),
                                   print::label("Nr w dzienniku"), print::text("Dowód księgowy"), print::label("Konto"),
                                   print::text("Nazwa konta"), print::text("Opis"), print::number("Ilość, waluta")},
                       .rows =
                           print::rows_of(lines,
                                          [](const OpeningLine& entry, qint64 ordinal) {
                                              const Zapis& line = entry.line;
                                              return Row{{ordinal, line.data, journal_number(line), document_text(line),
                                                          line.konto, entry.nazwa, description(line),
                                                          quantity_text(line), debit(line), credit(line)}};
                                          }),
                       .carry_over = true,
                       .total = "Razem bilans otwarcia"};
    add_sides(table.columns, "Kwota");
    // The subtitle takes the year from the first line, so all lines are expected to be of one
    // year. The test for an empty list has to come first, because front() on an empty vector is
    // undefined.
    return {.layout = "drk_dzi3",
            .orientation = print::Orientation::landscape,
            .letterhead = letterhead,
            .title = "Dziennik bilansu otwarcia",
            .subtitles = {lines.empty() ? QString() : "rok " + QString::number(lines.front().line.rok)},
            .blocks = {table, signatures(letterhead)}};
}

print::Report drk_ksp(const print::Letterhead& letterhead, Month month, const DocumentFilter& filter,
                      const RevenueBook& book)
{
    // Unfiltered, the year's total can be carried: 1000 from earlier months and rows of 200 give
    // 1200. If a filter leaves rows of just 50, the same sum would show 1050, so the year's
    // figures are then taken ready from book.to_date and labelled as covering all documents.
    print::Table table{.columns = revenue_columns(),
                       .rows = print::rows_of(book.rows, revenue_row),
                       .carry_over = true,
                       .total = "Razem za miesiąc"};
    // A filter narrows the rows but not the year's totals, which then are no longer the rows' carried sum.
    if (filter.by_station() || filter.by_symbol())
        table.closing = {
            Row::total("Razem od początku roku (wszystkie dokumenty)", {book.to_date.begin(), book.to_date.end()})};
    else
        table.opening = {"Z przeniesienia z poprzednich miesięcy",
                         {book.earlier.begin(), book.earlier.end()},
                         "Razem od początku roku"};

    return {.layout = "drk_ksp",
            .orientation = print::Orientation::landscape,
            .letterhead = letterhead,
            .title = "Księga przychodów i rozchodów",
            .subtitles = {mies(month.month) + " - " + QString::number(month.year), filter_text(filter)},
            .blocks = {table, signatures(letterhead)}};
}

} // namespace qal
