#pragma once

#include <QApplication>

#include <chrono>
#include <functional>

#include "platform/values/error.h"

namespace qal::ui {

class Timer;

/// What a control, a key or a timer does.
using Handler = std::function<void()>;

/// Takes the place of real time for every Timer, so that tests never sleep.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    /// Asks for one call of `timer.fire()` after `delay`, replacing an earlier request of that timer.
    virtual void arm(Timer& timer, std::chrono::milliseconds delay) = 0;
    /// Withdraws the timer's request, if it has one.
    virtual void disarm(Timer& timer) = 0;
};

/// The program's QApplication: its look, Polish standard texts and the one place where errors end up.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    /// The running application.
    static Application& current();

    /// Receives every error that a handler lets escape; when empty, the error is shown in a message box.
    std::function<void(const Error&)> error_handler;
    /// Told the text of each notice and wait line, which come and go without waiting for anybody.
    std::function<void(const QString&)> notice_observer;
    /// Drives all timers when set.
    Scheduler* scheduler = nullptr;

    /// Delivers an event; the last net for errors thrown outside `guarded`.
    bool notify(QObject* receiver, QEvent* event) override;
};

/// Runs a handler, if there is one, and hands what it throws to the error handler. False when it threw.
bool guarded(const Handler& handler);

} // namespace qal::ui
