/*
 * Lays out rows that are already computed as three landscape print reports. Each builder pairs a
 * list of columns with a function that turns a row into cells, then wraps the table in a report
 * with letterhead, title and subtitles. The two ageing reports share the helpers for the age-range
 * columns and cells. Cells meet their columns by position, so a change to one list needs the same
 * change to the other.
 */
#include "settlement/ui/settlement_report_layouts.h"

#include <memory>

namespace qal {
namespace {

// Symbol and document share the first line and the date, if there is one, takes a second. The
// outer trim drops the joining space when one part is empty: "FV" with an empty document gives
// "FV", not "FV ".
QString key_text(const QString& symbol, const QString& document, Date date)
{
    return (symbol.trimmed() + " " + document.trimmed()).trimmed() + (date.is_empty() ? "" : "\n" + date.text());
}

template <class Row>
QString account_title(const Row& row)
{
    return (row.konto + "  " + row.opis.trimmed()).trimmed();
}

std::vector<print::Column> range_columns(const AgeRanges& ranges)
{
    // The columns for ranges 0 to 3 and the closing fifth follow the order of dni_1 to dni_4 and
    // dni_x in range_cells; reordering one alone would put amounts under the wrong heading.
    std::vector<print::Column> columns;
    for (int range = 0; range < 4; ++range)
        columns.push_back(print::amount(ranges.heading(range)).under("Przedziały (dni)").without_zeros());
    columns.push_back(print::amount("Płatn. niezb.").without_zeros());
    return columns;
}

template <class Row>
print::Cells range_cells(const Row& row)
{
    // A template serves here because firm rows and invoice rows are separate types that carry the
    // same five amounts.
    return {row.dni_1, row.dni_2, row.dni_3, row.dni_4, row.dni_x};
}

} // namespace

print::Report drk_rozl(const print::Letterhead& letterhead, const std::vector<StateRow>& rows, Date data_zaps,
                       const QString& ops_rozl)
{
    print::Table table{.columns = {print::label("R."), print::label("Transakcja"), print::label("Dokument"),
                                   print::label("Termin"), print::text("Opis"), print::amount("Wn").under("Kwota"),
                                   print::amount("Ma").under("Kwota"), print::amount("Do rozliczenia")},
                       .rows = print::rows_of(
                           rows,
                           [](const StateRow& row) {
                               // The amount lands in either the Wn or the Ma column, never both:
                               // the flag is passed once plain and once negated.
                               const bool debit = row.strona.counted() == Side::wn;
                               return print::Row{
                                   .cells = {row.rodzaj.text(), key_text(row.symbol_k, row.dokument_k, row.z_dnia_k),
                                             key_text(row.symbol, row.dokument, row.z_dnia), row.data_plat, row.opis,
                                             print::only_if(debit, row.kwota), print::only_if(!debit, row.kwota),
                                             print::only_if(!row.cena.is_zero(), Amount(row.cena))},
                                   .group = row.konto.text()};
                           }),
                       .groups = {.heading = "Konto %1", .total = "Razem konto %1"},
                       .total = "Razem"};
    return {.layout = "drk_rozl",
            .orientation = print::Orientation::landscape,
            .letterhead = letterhead,
            .title = "Stan rozliczeń",
            .subtitles = {"Zapisy do dnia: " + data_zaps.text(), ops_rozl},
            .blocks = {table}};
}

print::Report drk_stru(const print::Letterhead& letterhead, const std::vector<FirmRow>& firms, const QString& dops,
                       const AgeRanges& ranges)
{
    std::vector<print::Column> columns{print::label("Konto"), print::text("Kontrahent"), print::amount("Do zapłaty")};
    std::ranges::move(range_columns(ranges), std::back_inserter(columns));
    print::Table table{
        .columns = std::move(columns),
        .rows = print::rows_of(
            firms,
            [](const FirmRow& firm) {
                // These three cells match the three leading columns; the five range amounts are
                // appended after them, as their columns were. The outer trim removes the line
                // break when either the description or the name is empty.
                print::Cells cells{firm.konto, (firm.opis.trimmed() + "\n" + firm.nazwa_1).trimmed(), firm.kwota};
                std::ranges::move(range_cells(firm), std::back_inserter(cells));
                return print::Row{.cells = std::move(cells)};
            }),
        .carry_over = true,
        .total = "Razem"};
    return {.layout = "drk_stru",
            .orientation = print::Orientation::landscape,
            .letterhead = letterhead,
            .title = "Struktura czasowa - " + dops,
            .subtitles = {"Lista kontrahentów"},
            .blocks = {table}};
}

print::Report drk_czas(const print::Letterhead& letterhead, const std::vector<AgeingRow>& rows, const QString& dops,
                       const AgeRanges& ranges)
{
    std::vector<print::Column> columns{print::label("Transakcja"), print::label("Dokument"), print::label("Termin"),
                                       print::number("Dni"), print::amount("Do zapłaty").without_zeros()};
    std::ranges::move(range_columns(ranges), std::back_inserter(columns));
    // A sub-total stands in the group of the account that it follows.
    auto account = std::make_shared<QString>();
    // The row function captures by copy and is not mutable, so it could not assign to a captured
    // QString; through the shared pointer, it and its copies remember one account title. The
    // groups come out right only if the rows are converted in their given order.
    print::Table table{
        .columns = std::move(columns),
        .rows = print::rows_of(
            rows,
            [account](const AgeingRow& row) {
                // An empty konto marks a sub-total row. It carries the five range amounts after an
                // empty cell and takes the title left by the last account row, or an empty one if
                // no account came before.
                if (row.konto.isEmpty()) {
                    print::Row total = print::Row::total(
                        "Suma pośrednia", {print::Cell(), row.dni_1, row.dni_2, row.dni_3, row.dni_4, row.dni_x});
                    total.group = *account;
                    return total;
                }
                *account = account_title(row);
                print::Cells cells{key_text(row.symbol_k, row.dokument_k, row.z_dnia_k),
                                   key_text(row.symbol, row.dokument, row.z_dnia), row.termin,
                                   row.rodzaj.is_unassigned_payments() ? print::Cell() : print::Cell(row.dni),
                                   row.kwota};
                std::ranges::move(range_cells(row), std::back_inserter(cells));
                return print::Row{.cells = std::move(cells), .group = *account};
            }),
        .groups = {.heading = "%1"},
        .total = "Razem"};
    return {.layout = "drk_czas",
            .orientation = print::Orientation::landscape,
            .letterhead = letterhead,
            .title = "Struktura czasowa - " + dops,
            .subtitles = {"Lista faktur"},
            .blocks = {table}};
}

} // namespace qal
