#pragma once

#include "ledger/figures.h"
#include "shell/book.h"

#include <unordered_map>

namespace qal {

/// Where the figures of a month are kept.
enum class PeriodSource {
    active,   ///< "AKT": the chart's fields of the active month
    next,     ///< "NEW": the chart's fields of the month after it
    closed,   ///< `CALY_ROK`
    forecast, ///< `PROGNOZA`
    none,     ///< nothing: a month past the open ones of another year's book
};

/// What reports and formulas ask of an account for one month.
struct PeriodFigures {
    Sides zbo; ///< opening balance of the fiscal year
    Sides zom; ///< turnover of the month
    Sides zop; ///< turnover of the year before the month
    Sides zor; ///< turnover of the year up to the month's end
    Sides zsa; ///< balance at the month's end
    Sides zsz; ///< that balance signed: each side less the other

    bool operator==(const PeriodFigures&) const = default;
};

/// A month placed against the book's active month. It holds only until a month is closed, so choose it and read
/// the accounts in one transaction.
struct Period {
    Month month;
    Measure measure = Measure::money;
    PeriodSource source = PeriodSource::active;
};

/// Chooses the source of a month's figures by the book's active month as it is now.
Period def_salob(const Book& book, Month month, Measure measure = Measure::money);

/// The same for a view of what was posted: a month beyond the open ones is not forecast, and so has no figures.
Period booked_period(const Book& book, Month month, Measure measure = Measure::money);

/// The same for another year's book, against that book's own active month: its active and next month from its chart,
/// its closed months from `CALY_ROK`, and later months, which that year never closed or forecast for us, as zeros.
Period other_year_period(const Book& book, Month month, Measure measure = Measure::money);

/// The figures of an account of the book's chart in the period.
PeriodFigures period_figures(const Book& book, const Period& period, const Konto& account);

/// `period_figures` for every account of the chart, which reads the stored figures of a closed or forecast month in
/// one pass rather than seeking them account by account.
class ChartFigures {
public:
    ChartFigures(const Book& book, const Period& period);

    PeriodFigures of(const Konto& account) const;

private:
    Period period_;
    std::unordered_map<Account, MonthFigures> stored_; ///< for a closed or forecast month
};

/// The figures of an account in a closed or forecast period; zeros when that month has no row for it.
MonthFigures fun_old_m(const Book& book, const Period& period, const Account& account);

} // namespace qal
