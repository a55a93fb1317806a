#pragma once

#include "platform/values/date.h"

#include <array>

// The three biorhythm cycles, each counted from the day of birth.

namespace qal {

struct Cycle {
    QChar letter; ///< "F" physical, "P" psychic, "I" intellectual
    int length;   ///< in days
    QString name; ///< "Cykl fizyczny", ...
};
const std::array<Cycle, 3>& cycles();

/// `uklad`: the height in pixels of a cycle's dot above the axis, negative above (screen coordinates grow downwards),
/// with an amplitude of 150; 0 for a letter of no cycle.
double uklad(Date birth, Date date, QChar cycle);

/// Whether the chart of one person follows the typed dates: both within the calendar's range, the birth not after
/// today and the day not before the birth.
bool charts_dates(Date birth, Date day, Date today);

/// Whether the affinity of two persons follows the typed dates: both given and neither after today.
bool compares_dates(Date first, Date second, Date today);

/// How close the two persons' phases of a cycle lie today, in percent: 100 in the same phase, 0 in opposite ones.
double affinity(Date first, Date second, Date today, int length);

/// "Cykl fizyczny -  13 %".
QString affinity_label(const Cycle& cycle, double percent);
/// The width of an affinity's bar: 936 pixels for 100 %.
int affinity_bar(double percent);

} // namespace qal
