/*
 * Computes slot times, time differences and checks on sets of times as plain functions that share
 * no state beyond the constants below. `new_godz` works in minutes since midnight, while
 * `dif_time` and `count_godz` reduce both ends to seconds and subtract.
 */
#include "dormant/library/time_arithmetic.h"

#include "crm/calendar/calendar.h"

#include <algorithm>

namespace qal {
namespace {

constexpr int first_slot_hour = 6;
constexpr int last_start_hour = 21;
constexpr int last_slot_hour = 22;
constexpr int seconds_in_hour = 3600;

qint64 seconds_between(const DateTime& from, const DateTime& to)
{
    return qint64(from.date().days_to(to.date())) * 24 * seconds_in_hour + to.seconds_since_midnight() -
           from.seconds_since_midnight();
}

} // namespace

QString new_godz(const QString& start, int minutes)
{
    const QString first_slot = clock_time(first_slot_hour * 60);
    const QString typed = start.isEmpty() || start.contains(u' ') ? first_slot : start;
    int hour = typed.left(2).toInt();
    int minute = typed.mid(3, 2).toInt();
    if (hour > last_start_hour)
        hour = first_slot_hour;
    if (minute > 59)
        minute = 0;
    // With "21:30" and 89 minutes the total is 1379, which gives 22:59; with 90 it is 1380, hour
    // 23, and the first slot comes back.
    const int total = hour * 60 + minute + minutes;
    return total < 0 || total / 60 > last_slot_hour ? first_slot : clock_time(total);
}

QString dif_time(const DateTime& t1, const DateTime& t2)
{
    // The arguments go in reversed, so a t1 later than t2 gives a positive length; the sign is
    // taken off before the division and returns only as the prefix.
    const qint64 seconds = seconds_between(t2, t1);
    const qint64 length = seconds < 0 ? -seconds : seconds;
    const QString text =
        QString("godzin: %1 minut: %2").arg(length / seconds_in_hour).arg(length % seconds_in_hour / 60);
    return seconds < 0 ? "po terminie - " + text : text;
}

double count_godz(ClockTime start, ClockTime end)
{
    const auto seconds = [](ClockTime time) { return time.hours * seconds_in_hour + time.minutes * 60 + time.seconds; };
    return double(seconds(end) - seconds(start)) / seconds_in_hour;
}

bool test_first_c(const std::array<DateTime, 3>& times, Date day)
{
    const auto set = [](const DateTime& time) { return !time.is_empty(); };
    const auto before = [day](const DateTime& time) { return !time.is_empty() && time.date() < day; };
    return std::ranges::any_of(times, set) && std::ranges::none_of(times, before);
}

} // namespace qal
