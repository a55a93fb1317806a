/*
 * Finds where a month's figures are kept and puts them together for reports. A `Period` fixes the
 * source once, by the month's place against the active one; the figures then come from the chart's
 * own fields for the two open months, or from a stored table for closed and forecast ones.
 * `period_figures` seeks one account's stored row, while `ChartFigures` loads the whole month
 * beforehand and looks accounts up in memory.
 */
#include "ledger/periods.h"

namespace qal {

namespace {

// With March active, February is closed, April is next, and May and later are forecast.
PeriodSource source_of(Month month, Month active)
{
    if (month == active)
        return PeriodSource::active;
    if (month == active.next())
        return PeriodSource::next;
    return month < active ? PeriodSource::closed : PeriodSource::forecast;
}

// `none` counts as not stored, which sends it to `chart_month` and its zeros.
bool is_stored(PeriodSource source)
{
    return source == PeriodSource::closed || source == PeriodSource::forecast;
}

// Every source but `forecast` yields `caly_rok`, so callers rule out the others first.
const Tag<CalyRok>& stored_months(PeriodSource source)
{
    return source == PeriodSource::forecast ? prognoza : caly_rok;
}

// The opening balance comes from the chart whatever the month. With 500 turned over before the
// month and 100 in it, `zor` is 600; a balance of 700 against 200 gives `zsz` as 500 and -500.
PeriodFigures figures_in(const RunningFigures& running, const MonthFigures& month)
{
    return {.zbo = running.bilans,
            .zom = month.miesiac,
            .zop = month.rok,
            .zor = month.rok + month.miesiac,
            .zsa = month.saldo,
            .zsz = {month.saldo.difference(), -month.saldo.difference()}};
}

/// The month's figures where no stored row holds them: the chart's own fields, or none.
MonthFigures chart_month(const RunningFigures& running, PeriodSource source)
{
    if (source == PeriodSource::active)
        return {running.rok, running.miesiac, running.saldo};
    // Seen from the next month, the active one already belongs to the year before it, so its
    // turnover is added to `rok`.
    if (source == PeriodSource::next)
        return {running.rok + running.miesiac, running.ms_new, running.sal_new};
    return {};
}

} // namespace

Period def_salob(const Book& book, Month month, Measure measure)
{
    return {month, measure, source_of(month, book.active_month())};
}

Period booked_period(const Book& book, Month month, Measure measure)
{
    const PeriodSource source = source_of(month, book.active_month());
    // A month beyond the open ones is looked up in `CALY_ROK`, where a missing row gives zeros, so
    // `PROGNOZA` is never read.
    return {month, measure, source == PeriodSource::forecast ? PeriodSource::closed : source};
}

Period other_year_period(const Book& book, Month month, Measure measure)
{
    const PeriodSource source = source_of(month, book.active_month());
    return {month, measure, source == PeriodSource::forecast ? PeriodSource::none : source};
}

PeriodFigures period_figures(const Book& book, const Period& period, const Konto& account)
{
    const RunningFigures running = figures_of(account, period.measure);
    return figures_in(running, is_stored(period.source) ? fun_old_m(book, period, account.konto)
                                                        : chart_month(running, period.source));
}

ChartFigures::ChartFigures(const Book& book, const Period& period) : period_(period)
{
    if (!is_stored(period.source))
        return;
    // In the order of a seek, so that of an account's twin rows the one that a seek finds counts.
    book.rows(stored_months(period.source))
        .key(period.month.year, period.month.month)
        .for_each([&](const CalyRok& row) { stored_.try_emplace(row.konto, figures_of(row, period.measure)); });
}

PeriodFigures ChartFigures::of(const Konto& account) const
{
    const RunningFigures running = figures_of(account, period_.measure);
    if (!is_stored(period_.source))
        return figures_in(running, chart_month(running, period_.source));
    const auto stored = stored_.find(account.konto);
    // An account without a stored row gets zeros for the month but keeps its opening balance from
    // the chart.
    return figures_in(running, stored == stored_.end() ? MonthFigures() : stored->second);
}

MonthFigures fun_old_m(const Book& book, const Period& period, const Account& account)
{
    // Must come before the query, since `stored_months` would answer `none` with the closed
    // months.
    if (period.source == PeriodSource::none)
        return {};
    const auto row =
        book.rows(stored_months(period.source)).key(period.month.year, period.month.month, account).first();
    return row ? figures_of(*row, period.measure) : MonthFigures();
}

} // namespace qal
