#pragma once

#include "platform/ui/application.h"

#include <optional>
#include <vector>

namespace qal::test {

/// Fires the program's timers by a clock of its own, which stands still until it is moved.
class FakeTimers final : public ui::Scheduler {
public:
    using Time = std::chrono::milliseconds;

    void arm(ui::Timer& timer, Time delay) override;
    void disarm(ui::Timer& timer) override;

    /// When the next timer falls due.
    std::optional<Time> next_due() const;
    /// Fires the next timer.
    void fire_next();
    /// The time since the start of the test.
    Time now() const { return now_; }
    /// Moves the clock.
    void set_now(Time time) { now_ = time; }

private:
    struct Request {
        ui::Timer* timer;
        Time due;
    };

    /// The earliest first.
    std::vector<Request> requests_;
    Time now_{0};
};

} // namespace qal::test
