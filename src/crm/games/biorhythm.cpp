/*
 * Works out the numbers behind both pastimes from dates alone, keeping nothing but the constant
 * cycle table. uklad and affinity check no dates themselves; charts_dates and compares_dates are
 * the tests to ask before typed dates are passed on to them.
 */
#include "crm/games/biorhythm.h"

#include <cmath>
#include <numbers>

namespace qal {
namespace {

// Both bounds are exclusive: in_range refuses these two days themselves.
const Date earliest(1410, 7, 15);
const Date latest(2099, 12, 31);

} // namespace

const std::array<Cycle, 3>& cycles()
{
    static const std::array<Cycle, 3> all{{
        {u'F', 23, "Cykl fizyczny"},
        {u'P', 28, "Cykl psychiczny"},
        {u'I', 33, "Cykl intelektualny"},
    }};
    return all;
}

double uklad(Date birth, Date date, QChar cycle)
{
    for (const Cycle& one : cycles())
        if (one.letter == cycle) {
            // The remainder keeps the sign of the days, so the cycles run on backwards before the birth.
            const int phase = birth.days_to(date) % one.length;
            // Day 7 of the 28-day cycle is a quarter turn, so it gives -150.
            return -150 * std::sin(2 * std::numbers::pi * phase / one.length);
        }
    return 0;
}

bool charts_dates(Date birth, Date day, Date today)
{
    const auto in_range = [](Date date) { return earliest < date && date < latest; };
    return in_range(birth) && in_range(day) && birth <= today && birth <= day;
}

bool compares_dates(Date first, Date second, Date today)
{
    return !first.is_empty() && !second.is_empty() && first <= today && second <= today;
}

double affinity(Date first, Date second, Date today, int length)
{
    const double half = length / 2.0;
    const auto position = [&](Date birth) {
        const double cycles = double(birth.days_to(today)) / length;
        // The place lies from 0 up to length as long as the birth is not after today.
        return (cycles - std::trunc(cycles)) * length;
    };
    const double one = position(first);
    const double other = position(second);
    double distance = std::abs(one - other);
    // Phases wrap, so across the halves the way round through the start may be shorter: places 2
    // and 26 of 28 lie 4 apart, not 24, which gives 71 %.
    if ((one <= half) != (other <= half)) {
        const auto from_start = [&](double place) { return place <= half ? place : length - place; };
        distance = std::min(from_start(one) + from_start(other), distance);
    }
    return 100 - distance / half * 100;
}

QString affinity_label(const Cycle& cycle, double percent)
{
    return cycle.name + " - " + QString("%1").arg(std::lround(percent), 3) + " %";
}

int affinity_bar(double percent)
{
    return int(std::lround(percent * 936 / 100));
}

} // namespace qal
