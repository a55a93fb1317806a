/*
 * Maps the places of a fixed window onto months of a fiscal year; captions, offers and the choice
 * all go through `at`, so sliding `first_` shifts them together.
 */
#include "reports/month_list.h"

#include "shell/dates.h"
#include "shell/numbers.h"

#include <algorithm>

namespace qal {

// `place_of_active` reads the three months, so `chosen_` must stay declared after them.
MonthList::MonthList(const FiscalYear& year, Month active)
    : first_(year.first), last_(year.last), active_(active), chosen_(place_of_active().value_or(length - 1))
{
}

Month MonthList::at(int place) const
{
    const Month month = first_.plus(place);
    return month <= last_ ? month : Month();
}

QString MonthList::caption(int place) const
{
    const Month month = at(place);
    return month.is_valid() ? strzero(month.year, 4) + '-' + strzero(month.month, 2) + "  " + mies(month.month) : "...";
}

bool MonthList::is_offered(int place) const
{
    return at(place).is_valid() && (!place_of_active() || at(place) <= active_.next());
}

void MonthList::move_on()
{
    first_ = first_.next();
    // The same month now sits one place lower; at place 0 the choice passes to the new first
    // month.
    chosen_ = std::max(chosen_ - 1, 0);
}

std::optional<int> MonthList::place_of_active() const
{
    for (int place = 0; place < length; ++place) {
        if (is_active(place))
            return place;
    }
    return std::nullopt;
}

} // namespace qal
