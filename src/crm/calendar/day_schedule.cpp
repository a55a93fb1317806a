/*
 * Gives the day-schedule editor its starting values and writes its result back. The proposal only
 * reads the store; the write brings the hours into range once and then puts the same day into
 * every chosen date of the run.
 */
#include "crm/calendar/day_schedule.h"

#include "shell/family/family_store.h"

#include <algorithm>

namespace qal {
namespace {

const QString midnight = "00:00";

} // namespace

DayScheduleRun propose_day_schedule(const FamilyStore* store, Date date, const QString& type, int number)
{
    DayScheduleRun run{.first = date, .from = midnight, .to = midnight};
    run.weekdays[size_t(date.day_of_week() - 1)] = true;
    // Leaves before the run is lengthened, so a Sunday keeps one day and midnight hours.
    if (date.day_of_week() == 7) {
        run.kind = DayKind::holiday;
        return run;
    }
    run.days = 30;
    if (store)
        if (const auto month = find_month(*store, date.year(), date.month(), type, number)) {
            const ScheduleDay stored = day_of(*month, date.day());
            run.from = stored.from;
            run.to = stored.to;
        }
    return run;
}

ScheduleDay working_day(const QString& from, const QString& to)
{
    // Two-digit hours sort as text in the order of time. An end of "25:70" becomes "23:59", and a
    // start of " 8:00" becomes "00:00", as a blank sorts before "0".
    return {DayKind::working, std::max(from.left(5), midnight),
            std::clamp(to.left(5), QString("00:01"), QString("23:59"))};
}

void write_day_schedule(FamilyStore& store, const QString& type, int number, const DayScheduleRun& run)
{
    const ScheduleType kind = schedule_type(type);
    const ScheduleDay day =
        run.kind.is_working() ? working_day(run.from, run.to) : ScheduleDay{run.kind, midnight, midnight};
    Transaction transaction = store.write();
    for (int offset = 0; offset < run.days; ++offset) {
        const Date date = run.first.plus_days(offset);
        if (!run.weekdays[size_t(date.day_of_week() - 1)])
            continue;
        std::optional<DayMonth> month = find_month(store, date.year(), date.month(), kind, number);
        if (!month) {
            month = DayMonth{.rok = date.year(), .miesiac = date.month(), .typ_graf = kind, .kod = number};
            // The update below needs the new row's recno.
            month->recno = store.insert(DAY, *month);
        }
        set_day(*month, date.day(), day);
        const auto& fields = month_days<DayMonth>[size_t(date.day() - 1)];
        // Only this day's three fields are written, so the month's other days keep what they hold.
        store.update(DAY, *month, fields.kind, fields.from, fields.to);
    }
    transaction.commit();
}

} // namespace qal
