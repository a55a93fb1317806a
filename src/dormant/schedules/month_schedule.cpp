/*
 * Shows, copies and stores an employee's daily working time, kept as a start text and a length in
 * minutes. The end is never stored but worked out for display, and hours are converted to minutes
 * on storing. Both writers look the day up through `day_schedule` inside their transaction, so the
 * decision to insert rests on the state they write to.
 */
#include "dormant/schedules/month_schedule.h"

#include "dormant/schedules/family_writes.h"
#include "dormant/schedules/reservations.h"
#include "shell/dates.h"

namespace qal {
namespace {

// Wraps past midnight: 22:00 plus 480 minutes is 1800, which becomes 360 and "06:00". Adding 1440
// before the second remainder keeps negative minutes in range.
QString clock_text(int minutes)
{
    minutes = ((minutes % 1440) + 1440) % 1440;
    return QString("%1:%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
}

// Relies on two digits, a separator and two digits; a part that is no number counts as 0.
int minutes_of(const QString& time)
{
    return time.left(2).toInt() * 60 + time.mid(3, 2).toInt();
}

} // namespace

// A start of "07:30" with 450 minutes gives the end "15:00" and 7.5 hours.
QString schedule_text(const WorkTime& row, bool with_end)
{
    const QString hours = hours_of(row.czas).text().rightJustified(4);
    const QString span = with_end ? row.godzina + " - " + clock_text(minutes_of(row.godzina) + row.czas) : row.godzina;
    return span + "     -   " + hours + " h";
}

// For example, 100 minutes give 1.7.
Decimal<1> hours_of(int minutes)
{
    return Decimal<1>::whole(minutes).divided_by<1>({60, 0});
}

std::optional<WorkTime> day_schedule(const FamilyStore& store, int employee, Date date)
{
    return store.has(GRAF) ? store.rows(graf1).key(employee, date).first() : std::nullopt;
}

std::vector<ScheduleDay> month_schedule(const FamilyStore& store, int employee, int year, int month)
{
    std::vector<ScheduleDay> days;
    for (int day = 1; day <= dni_mies(year, month); ++day) {
        const Date date(year, month, day);
        const auto row = day_schedule(store, employee, date);
        days.push_back({date, date.text() + " - " + dzien(date), row ? schedule_text(*row) : QString("brak danych")});
    }
    return days;
}

Result<std::optional<WorkTime>> copy_previous_day(FamilyStore& store, int employee, Date date)
{
    std::optional<WorkTime> copied;
    auto written = write_family(store, GRAF, [&] {
        if (day_schedule(store, employee, date))
            return;
        // Only the day directly before is tried; an empty one does not lead further back.
        const auto previous = day_schedule(store, employee, date.plus_days(-1));
        if (!previous)
            return;
        copied = WorkTime{.pracownik = employee, .data = date, .godzina = previous->godzina, .czas = previous->czas};
        copied->recno = store.insert(GRAF, *copied);
    });
    if (!written)
        return written.refusal();
    return copied;
}

Result<WorkTime> store_day(FamilyStore& store, int employee, Date date, const QString& start, Decimal<1> hours)
{
    if (!is_time_of_day(start))
        return nic_z_tego("Podaj godzinę rozpoczęcia jako gg:mm...", DayPart::start);
    // Both limits are allowed, so 0 and 24 hours pass.
    if (hours.is_negative() || hours > Decimal<1>::whole(24))
        return nic_z_tego("Czas pracy to od 0 do 24 godzin...", DayPart::hours);
    WorkTime stored;
    auto written = write_family(store, GRAF, [&] {
        stored = day_schedule(store, employee, date).value_or(WorkTime{.pracownik = employee, .data = date});
        stored.godzina = start;
        // A tenth of an hour is 6 minutes, so the product is always whole: 7.5 hours are 450
        // minutes.
        stored.czas = static_cast<int>(hours.times<0>({60, 0}).units());
        // A record number of 0 marks the row made just above, which is not in the table yet. For
        // an existing row only the start and the length are written.
        if (stored.recno == 0)
            stored.recno = store.insert(GRAF, stored);
        else
            store.update(GRAF, stored, &WorkTime::godzina, &WorkTime::czas);
    });
    if (!written)
        return written.refusal();
    return stored;
}

} // namespace qal
