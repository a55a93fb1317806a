/*
 * Supplies two of the sources that `Clock::now()` calls: the computer's local time, read afresh
 * each time, and a moment that stands still.
 */
#include "platform/values/clock.h"

#include <QDateTime>

namespace qal {
namespace {

DateTime local_time()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return DateTime({date.year(), date.month(), date.day()}, time.hour(), time.minute(), time.second());
}

} // namespace

Clock::Clock() : source_(local_time) {}

Clock::Clock(DateTime moment) : source_([moment] { return moment; }) {}

} // namespace qal
