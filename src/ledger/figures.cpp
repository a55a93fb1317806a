/*
 * Copies debit and credit pairs between table rows and the figure structures, in either measure.
 * Two tables of member pointers say which columns belong to which figure, and the same tables
 * drive both `read` and `write`, so the two directions cannot drift apart. A new figure needs an
 * entry here: without one it is left at its default on reading and skipped on writing.
 */
#include "ledger/figures.h"

namespace qal {

namespace {

/// Where a row keeps one pair of figures in one measure.
template <class Row>
struct Columns {
    Amount Row::*wn;
    Amount Row::*ma;
};

template <class Row, class Figures>
struct Placement {
    Sides Figures::*figure;
    Columns<Row> money;
    Columns<Row> parallel;

    // Anything other than `money` selects the parallel columns.
    const Columns<Row>& in(Measure measure) const { return measure == Measure::money ? money : parallel; }
};

// The compiler checks only that a column is an `Amount`, so a swapped `wn` and `ma`, or a column
// of the wrong measure, would still build.
constexpr Placement<Konto, RunningFigures> chart_placements[] = {
    {&RunningFigures::bilans, {&Konto::bilans_wn, &Konto::bilans_ma}, {&Konto::bil_i_wn, &Konto::bil_i_ma}},
    {&RunningFigures::rok, {&Konto::rok_wn, &Konto::rok_ma}, {&Konto::rok_i_wn, &Konto::rok_i_ma}},
    {&RunningFigures::miesiac, {&Konto::miesiac_wn, &Konto::miesiac_ma}, {&Konto::mies_i_wn, &Konto::mies_i_ma}},
    {&RunningFigures::ms_new, {&Konto::ms_new_wn, &Konto::ms_new_ma}, {&Konto::msi_new_wn, &Konto::msi_new_ma}},
    {&RunningFigures::saldo, {&Konto::saldo_wn, &Konto::saldo_ma}, {&Konto::sal_i_wn, &Konto::sal_i_ma}},
    {&RunningFigures::sal_new, {&Konto::sal_new_wn, &Konto::sal_new_ma}, {&Konto::sli_new_wn, &Konto::sli_new_ma}},
};

constexpr Placement<CalyRok, MonthFigures> month_placements[] = {
    {&MonthFigures::rok, {&CalyRok::rok_wn, &CalyRok::rok_ma}, {&CalyRok::rok_i_wn, &CalyRok::rok_i_ma}},
    {&MonthFigures::miesiac, {&CalyRok::miesiac_wn, &CalyRok::miesiac_ma}, {&CalyRok::mies_i_wn, &CalyRok::mies_i_ma}},
    {&MonthFigures::saldo, {&CalyRok::saldo_wn, &CalyRok::saldo_ma}, {&CalyRok::sal_i_wn, &CalyRok::sal_i_ma}},
};

template <class Row, class Figures, size_t Count>
Figures read(const Row& row, Measure measure, const Placement<Row, Figures> (&placements)[Count])
{
    Figures figures;
    // For `saldo` of a `Konto` in the parallel measure this takes `sal_i_wn` and `sal_i_ma`.
    for (const auto& place : placements)
        figures.*place.figure = {row.*place.in(measure).wn, row.*place.in(measure).ma};
    return figures;
}

template <class Row, class Figures, size_t Count>
void write(Row& row, Measure measure, const Figures& figures, const Placement<Row, Figures> (&placements)[Count])
{
    // Only the columns of the given measure are touched; the other measure and the remaining
    // fields of the row keep their values, so filling both takes two calls.
    for (const auto& place : placements) {
        row.*place.in(measure).wn = (figures.*place.figure).wn;
        row.*place.in(measure).ma = (figures.*place.figure).ma;
    }
}

} // namespace

RunningFigures figures_of(const Konto& row, Measure measure)
{
    return read(row, measure, chart_placements);
}

MonthFigures figures_of(const CalyRok& row, Measure measure)
{
    return read(row, measure, month_placements);
}

void set_figures(Konto& row, Measure measure, const RunningFigures& figures)
{
    write(row, measure, figures, chart_placements);
}

void set_figures(CalyRok& row, Measure measure, const MonthFigures& figures)
{
    write(row, measure, figures, month_placements);
}

} // namespace qal
