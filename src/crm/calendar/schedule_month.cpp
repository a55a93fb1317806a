/*
 * Reads and writes single days of a month row through the month_days table, and makes rows that
 * are missing. A new row descends from the firm's month, which in turn comes from fixed rules when
 * the store has none.
 */
#include "crm/calendar/schedule_month.h"

#include "platform/values/date.h"
#include "shell/dates.h"
#include "shell/family/family_store.h"

#include <algorithm>

namespace qal {
namespace {

bool is_fixed_holiday(int month, int day)
{
    constexpr std::pair<int, int> holidays[] = {{1, 1}, {5, 1}, {5, 3}, {11, 1}, {12, 25}, {12, 26}};
    return std::ranges::find(holidays, std::pair(month, day)) != std::end(holidays);
}

} // namespace

ScheduleDay day_of(const DayMonth& month, int day)
{
    // Days count from 1 and the table from 0, so a day of 0 must not be passed.
    const auto& fields = month_days<DayMonth>[size_t(day - 1)];
    return {month.*fields.kind, month.*fields.from, month.*fields.to};
}

void set_day(DayMonth& month, int day, const ScheduleDay& schedule)
{
    const auto& fields = month_days<DayMonth>[size_t(day - 1)];
    month.*fields.kind = schedule.kind;
    month.*fields.from = schedule.from;
    month.*fields.to = schedule.to;
}

DayMonth default_month(int year, int month)
{
    DayMonth row{.rok = year, .miesiac = month, .typ_graf = ScheduleType::firm, .kod = 0};
    for (int day = 1; day <= dni_mies(year, month); ++day) {
        const int weekday = Date(year, month, day).day_of_week();
        // Tested before Saturday, so 1 November on a Saturday is a holiday with no hours, not a
        // day off.
        if (weekday == 7 || is_fixed_holiday(month, day))
            set_day(row, day, {DayKind::holiday, "00:00", "00:00"});
        else if (weekday == 6)
            set_day(row, day, {DayKind::day_off, "10:00", "14:00"});
        else
            set_day(row, day, {DayKind::working, "08:00", "16:00"});
    }
    return row;
}

ScheduleType schedule_type(const QString& type)
{
    const QString typed = type.trimmed();
    // Blanks alone count as empty and give the firm.
    return typed.isEmpty() ? ScheduleType::firm : ScheduleType(typed);
}

std::optional<DayMonth> find_month(const FamilyStore& store, int year, int month, const QString& type, int number)
{
    if (!store.has(DAY))
        return std::nullopt;
    return store.rows(day1).key(year, month, schedule_type(type), number).first();
}

bool dod_kal_m(FamilyStore& store, int year, int month, const QString& type, int number)
{
    if (!store.has(DAY))
        return true;
    const ScheduleType kind = schedule_type(type);
    // Lookup and insert both use this number, so the firm has one row per month whatever number
    // the caller passes.
    const int code = kind.is_firm() ? 0 : number;
    Transaction transaction = store.write();
    if (find_month(store, year, month, kind, code))
        return true;
    // For employee 7 in a month with no rows, two are inserted: the firm's with number 0, then a
    // copy with the employee's type and number 7. Later changes to the firm's row do not reach the
    // copy.
    std::optional<DayMonth> base = find_month(store, year, month, ScheduleType(ScheduleType::firm), 0);
    if (!base) {
        base = default_month(year, month);
        store.insert(DAY, *base);
    }
    if (!kind.is_firm()) {
        DayMonth copy = *base;
        copy.typ_graf = kind;
        copy.kod = code;
        store.insert(DAY, copy);
    }
    transaction.commit();
    return true;
}

} // namespace qal
