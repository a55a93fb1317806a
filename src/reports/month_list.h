#pragma once

#include "shell/fiscal_year.h"

#include <optional>

namespace qal {

/// The months offered for a trial balance: a window of fifteen that can move along a longer fiscal year.
class MonthList {
public:
    static constexpr int length = 15;

    /// Starts at the year's first month, with the active month chosen, or else the last place.
    MonthList(const FiscalYear& year, Month active);

    /// The month at a place; no month beyond the year's end.
    Month at(int place) const;
    /// "2025-03  MARZEC", or "..." for no month.
    QString caption(int place) const;
    /// Whether the month there can have figures yet.
    bool is_offered(int place) const;
    bool is_active(int place) const { return at(place) == active_; }

    int chosen_place() const { return chosen_; }
    Month chosen() const { return at(chosen_); }
    void choose(int place) { chosen_ = place; }

    /// Whether the year goes on beyond the last place.
    bool can_move_on() const { return first_.plus(length - 1) < last_; }
    /// Moves on by a month. The chosen month stays chosen until it drops off the list.
    void move_on();

private:
    std::optional<int> place_of_active() const;

    Month first_;
    Month last_;
    Month active_;
    int chosen_;
};

} // namespace qal
