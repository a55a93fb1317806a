#include "crm/tasks/task_colours.h"

#include <algorithm>

namespace qal {

int against_clock(const QString& termin_g, DateTime now)
{
    const QString clock = now.time_text();
    const qsizetype width = std::max(termin_g.size(), clock.size());
    return termin_g.leftJustified(width).compare(clock.leftJustified(width));
}

Rgb fun_kol_stat(TaskStatus status, Date termin, const QString& termin_g, FamilySystem system, DateTime now)
{
    if (status.is_open()) {
        // An empty due date sorts before every day, so a task without one counts as late.
        if (termin < now.date())
            return rgb(255, 0, 0);
        if (termin == now.date())
            return against_clock(termin_g, now) < 0 ? rgb(192, 128, 0) : rgb(255, 255, 0);
        return rgb(0, 255, 0);
    }
    if (status.is_confirmed())
        return rgb(0, 255, 255);
    if (status.is_deleted())
        return rgb(192, 192, 192);
    return system.is_service() ? rgb(255, 255, 255) : rgb(240, 240, 240);
}

} // namespace qal
