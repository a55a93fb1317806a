#pragma once

#include "shell/tables/chart.h"

namespace qal {

/// One figure for the debit and one for the credit side.
struct Sides {
    Amount wn;
    Amount ma;

    /// `amount` on the side where a line of this side counts, and nothing on the other.
    static Sides on(Side side, Amount amount)
    {
        return side.counted() == Side::wn ? Sides{amount, {}} : Sides{{}, amount};
    }

    Amount operator[](Side side) const { return side == Side::wn ? wn : ma; }
    /// Debit less credit.
    Amount difference() const { return wn - ma; }
    /// The difference as a positive figure on the greater side.
    Sides netted() const { return wn >= ma ? Sides{wn - ma, {}} : Sides{{}, ma - wn}; }

    Sides& operator+=(Sides other)
    {
        wn += other.wn;
        ma += other.ma;
        return *this;
    }
    friend Sides operator+(Sides a, Sides b) { return a += b; }
    friend Sides operator-(Sides a, Sides b) { return {a.wn - b.wn, a.ma - b.ma}; }
    bool operator==(const Sides&) const = default;
};

/// The debit and credit totals of lines of any kind.
template <class Lines>
Sides totals(const Lines& lines)
{
    Sides sum;
    for (const auto& line : lines)
        sum += Sides::on(Side(line.strona).counted(), line.kwota);
    return sum;
}

/// Which of an account's two sets of figures is meant: money ("ZL") or the parallel entry ("EUR").
enum class Measure { money, parallel };

/// The running figures of an account in one measure.
struct RunningFigures {
    Sides bilans;  ///< opening balance
    Sides rok;     ///< turnover of the closed months
    Sides miesiac; ///< turnover of the active month
    Sides ms_new;  ///< turnover of the next month
    Sides saldo;   ///< balance at the end of the active month
    Sides sal_new; ///< balance including the next month

    bool operator==(const RunningFigures&) const = default;
};

/// The figures of an account in one closed or forecast month, in one measure.
struct MonthFigures {
    Sides rok;     ///< turnover of the year before the month
    Sides miesiac; ///< turnover of the month
    Sides saldo;   ///< balance at its end

    bool operator==(const MonthFigures&) const = default;
};

/// The figures that a row holds in one measure.
RunningFigures figures_of(const Konto& row, Measure measure);
MonthFigures figures_of(const CalyRok& row, Measure measure);

/// Puts the figures of one measure into a row.
void set_figures(Konto& row, Measure measure, const RunningFigures& figures);
void set_figures(CalyRok& row, Measure measure, const MonthFigures& figures);

} // namespace qal
