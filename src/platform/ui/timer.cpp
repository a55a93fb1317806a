/*
 * Runs a handler after a delay, once or repeatedly: each run is armed singly, on the Scheduler or
 * else on the QTimer, and fire arms the next.
 */
#include "platform/ui/timer.h"

namespace qal::ui {

using namespace std::chrono_literals;

Timer::Timer(Handler on_time) : on_time_(std::move(on_time))
{
    real_time_.setSingleShot(true);
    QObject::connect(&real_time_, &QTimer::timeout, [this] { fire(); });
}

Timer::~Timer()
{
    stop();
}

void Timer::once(std::chrono::milliseconds delay)
{
    interval_ = 0ms;
    arm(delay);
}

void Timer::every(std::chrono::milliseconds interval)
{
    interval_ = interval;
    arm(interval);
}

void Timer::stop()
{
    running_ = false;
    real_time_.stop();
    if (Scheduler* scheduler = Application::current().scheduler)
        scheduler->disarm(*this);
}

void Timer::fire()
{
    // Arming comes before the handler, so a handler that calls stop or once has the last word.
    running_ = false;
    if (interval_ > 0ms)
        arm(interval_);
    // A copy, as the handler may destroy the timer.
    guarded(Handler(on_time_));
}

// Arming anew restarts the single-shot QTimer.
void Timer::arm(std::chrono::milliseconds delay)
{
    running_ = true;
    if (Scheduler* scheduler = Application::current().scheduler)
        scheduler->arm(*this, delay);
    else
        real_time_.start(delay);
}

} // namespace qal::ui
