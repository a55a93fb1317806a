#pragma once

#include <QTimer>

#include "platform/ui/application.h"

namespace qal::ui {

/// A timer, usually a member of a window. It follows the application's Scheduler when there is one.
class Timer {
public:
    explicit Timer(Handler on_time);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Runs the handler once after `delay`; a running timer starts anew.
    void once(std::chrono::milliseconds delay);
    /// Runs the handler after each `interval`.
    void every(std::chrono::milliseconds interval);
    /// Cancels what is pending.
    void stop();
    /// Whether a run is pending.
    bool running() const { return running_; }
    /// Called when the time has come.
    void fire();

private:
    void arm(std::chrono::milliseconds delay);

    Handler on_time_;
    QTimer real_time_;
    std::chrono::milliseconds interval_{0};
    bool running_ = false;
};

} // namespace qal::ui
