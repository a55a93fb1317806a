/*
 * Turns an algorithm's definitions, parameters or results into a report description with a single
 * table. The functions compute and filter nothing: rows appear as the caller passes them, in the
 * same order. Each shares the heading made by heads_of(), and its layout name tells the printouts
 * apart.
 */
#include "reports/ui/algorithm_layouts.h"

namespace qal {

namespace {

// The title comes first and the stem second; dr_algw() adds its own lines below these two.
QStringList heads_of(const PrintedAlgorithm& algorithm)
{
    return {algorithm.opis_alg, "Plik: " + algorithm.plk_alg};
}

/// A row's value is a figure of its own kind, which no column total would make sense of.
print::Column value_column(const QString& head)
{
    return print::number(head);
}

} // namespace

print::Report drk_alg_def(const print::Letterhead& letterhead, const PrintedAlgorithm& algorithm,
                          const std::vector<AlgRow>& rows)
{
    // The columns and the cells of each row are matched by place, so a column added or moved here
    // needs the same change in the row below.
    print::Table table{.columns = {print::number("Poz."), print::label("St."), print::text("Nazwa"),
                                   print::text("Definicja"), print::label("Rodz.wyn.")},
                       .rows = print::rows_of(rows, [](const AlgRow& row) {
                           // Inactive rows are printed too; bold type sets the active ones apart,
                           // as in the grid on the screen.
                           return print::Row{.cells = {row.pozycja, row.status, row.nazwa, row.algorytm, row.rodzaj},
                                             .bold = is_active(row)};
                       })};
    return {.layout = "drk_alg_def",
            .orientation = print::Orientation::landscape,
            .letterhead = letterhead,
            .title = "Definicja algorytmu obliczeniowego",
            .subtitles = heads_of(algorithm),
            .blocks = {table}};
}

// Leaving out blank parameters is the caller's task: the page passes the result of
// AlgorithmParametersPanel::named(). The position is printed as stored, so the numbers may have
// gaps, such as 1, 2, 7.
print::Report drk_alg_par(const print::Letterhead& letterhead, const PrintedAlgorithm& algorithm,
                          const std::vector<ParameterRow>& parameters)
{
    print::Table table{.columns = {print::number("Numer"), print::text("Nazwa"), value_column("Wartość")},
                       .rows = print::rows_of(parameters, [](const ParameterRow& parameter) {
                           return print::Row{.cells = {parameter.pozycja, parameter.nazwa, Number(parameter.wartosc)}};
                       })};
    return {.layout = "drk_alg_par",
            .letterhead = letterhead,
            .title = "Parametry algorytmu obliczeniowego",
            .subtitles = heads_of(algorithm),
            .blocks = {table}};
}

print::Report dr_algw(const print::Letterhead& letterhead, const PrintedAlgorithm& algorithm,
                      const PrintedResults& results, const std::vector<AlgRow>& rows, bool with_year_before)
{
    // The year before is optional and stands left of the current one. The table has four columns
    // with it and three without.
    std::vector<print::Column> columns{print::number("Poz."), print::text("Nazwa")};
    if (with_year_before)
        columns.push_back(value_column(results.al_rok1));
    columns.push_back(value_column(results.al_rok2));
    print::Table table{.columns = columns, .rows = print::rows_of(rows, [with_year_before](const AlgRow& row) {
                                               print::Row printed{.cells = {row.pozycja, row.nazwa}};
                                               // This has to follow the same condition as the
                                               // column above. Otherwise wartosc_b would land under
                                               // the heading al_rok1, or a heading would stay
                                               // without a figure.
                                               if (with_year_before)
                                                   printed.cells.push_back(Number(row.wartosc_a));
                                               printed.cells.push_back(Number(row.wartosc_b));
                                               return printed;
                                           })};
    QStringList subtitles = heads_of(algorithm);
    subtitles << "Stan na dzień: " + results.data_akt.text();
    // The line is left out when no parameters were read, so that its label does not stand alone.
    if (!results.wskaz.isEmpty())
        subtitles << "Użyte parametry: " + results.wskaz;
    // The layout name changes with the number of value columns, which keeps the two forms of the
    // printout distinct.
    return {.layout = with_year_before ? "dr_algw2" : "dr_algw",
            .letterhead = letterhead,
            .title = "Wyniki algorytmu obliczeniowego",
            .subtitles = subtitles,
            .blocks = {table}};
}

} // namespace qal
