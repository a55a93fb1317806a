#pragma once

#include "support/ui/fake_timers.h"
#include "support/ui/fiber.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <exception>

class QEventLoop;

namespace qal::test {

/// What the windows of a test run on: an event loop on its own stack, a window manager and a clock.
///
/// The script and the event loop take turns. The loop hands back whenever it has nothing left to do, however deep in
/// modal dialogs it then is.
class Stage : public QObject {
public:
    Stage();
    ~Stage() override;

    /// Runs `action` in the event loop until the program waits again. Rethrows what the action let escape.
    /// A program that has not come back within the patience is taken to hang, and the process ends.
    void run(std::function<void()> action);
    /// Sets that patience, which is two minutes unless the work is known to take longer.
    void set_patience(std::chrono::seconds patience) { patience_ = patience; }
    /// Whether an action has not returned yet, because it waits in a dialog.
    bool inside_action() const { return open_actions_ > 0; }

    /// The window that gets the keys: an open menu or list, else the active window; null when there is none.
    QWidget* active_window() const;
    /// Whether a modal dialog keeps input from the window.
    bool blocked(const QWidget& window) const;
    /// The clock of the timers.
    FakeTimers& timers() { return timers_; }
    /// The notices and wait lines shown so far.
    const QStringList& notices() const { return notices_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void idle();
    void perform(const std::function<void()>& action);
    bool activate_top_window();

    Fiber fiber_;
    FakeTimers timers_;
    QStringList notices_;
    QEventLoop* loop_ = nullptr;
    /// The windows in the order in which they were last active.
    std::vector<QPointer<QWidget>> stacking_;
    std::vector<QPointer<QWidget>> blocked_;
    std::exception_ptr escaped_;
    int open_actions_ = 0;
    int quiet_rounds_ = 0;
    std::chrono::seconds patience_{120};
    bool ending_ = false;
};

/// Whether a window is one that a person works in, not a tool tip or a wait line.
bool takes_input(const QWidget& window);

} // namespace qal::test
