#include "ledger/periods.h"

namespace qal {

namespace {

PeriodSource source_of(Month month, Month active)
{
    if (month == active)
        return PeriodSource::active;
    if (month == active.next())
        return PeriodSource::next;
    return month < active ? PeriodSource::closed : PeriodSource::forecast;
}

} // namespace

Period def_salob(const Book& book, Month month, Measure measure)
{
    return {month, measure, source_of(month, book.active_month())};
}

Period booked_period(const Book& book, Month month, Measure measure)
{
    const PeriodSource source = source_of(month, book.active_month());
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
    MonthFigures month;
    if (period.source == PeriodSource::active)
        month = {running.rok, running.miesiac, running.saldo};
    else if (period.source == PeriodSource::next)
        month = {running.rok + running.miesiac, running.ms_new, running.sal_new};
    else
        month = fun_old_m(book, period, account.konto);

    return {.zbo = running.bilans,
            .zom = month.miesiac,
            .zop = month.rok,
            .zor = month.rok + month.miesiac,
            .zsa = month.saldo,
            .zsz = {month.saldo.difference(), -month.saldo.difference()}};
}

MonthFigures fun_old_m(const Book& book, const Period& period, const Account& account)
{
    if (period.source == PeriodSource::none)
        return {};
    const auto row = book.rows(period.source == PeriodSource::forecast ? prognoza : caly_rok)
                         .key(period.month.year, period.month.month, account)
                         .first();
    return row ? figures_of(*row, period.measure) : MonthFigures();
}

} // namespace qal
