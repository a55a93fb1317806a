/*
 * Keeps the armed timers sorted by due time and fires them one by one on request; firing does not
 * move the clock, which is left to the caller.
 */
#include "support/ui/fake_timers.h"

#include "platform/ui/timer.h"

namespace qal::test {

void FakeTimers::arm(ui::Timer& timer, Time delay)
{
    disarm(timer);
    const Time due = now_ + delay;
    // Timers due at the same moment fire in the order in which they were armed.
    requests_.insert(std::ranges::upper_bound(requests_, due, {}, &Request::due), {&timer, due});
}

void FakeTimers::disarm(ui::Timer& timer)
{
    std::erase_if(requests_, [&](const Request& request) { return request.timer == &timer; });
}

std::optional<FakeTimers::Time> FakeTimers::next_due() const
{
    return requests_.empty() ? std::nullopt : std::optional(requests_.front().due);
}

void FakeTimers::fire_next()
{
    if (requests_.empty())
        return;
    ui::Timer* timer = requests_.front().timer;
    // Removed before it fires, because the timer may arm itself again and so change the list.
    requests_.erase(requests_.begin());
    timer->fire();
}

} // namespace qal::test
