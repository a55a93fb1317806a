/*
 * Lets a test script and a Qt event loop take turns on two stacks. `run` queues an action and
 * resumes the fiber; the action runs inside the loop, and `idle`, called whenever the dispatcher
 * is about to block, counts quiet rounds until it suspends the fiber, which gives control back to
 * `run`. Meanwhile the event filter notes which windows were last active and which are blocked,
 * and from that a quiet loop picks a window to activate.
 */
#include "support/ui/stage.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace qal::test {

namespace {

/// Focus, activation and deferred deletion each take a turn of the loop to follow from the one before.
constexpr int rounds_until_quiet = 4;

// Runs as a signal handler, so it keeps to `write` and `abort`, which may be called there.
void give_up(int)
{
    constexpr char text[] = "\nThe program did not come back to its event loop.\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, text, sizeof text - 1);
    std::abort();
}

} // namespace

bool takes_input(const QWidget& window)
{
    return window.isVisible() && window.windowType() != Qt::ToolTip &&
           !window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

Stage::Stage()
    : fiber_([this] {
          // The program may end its event loop; the script still has windows to look at and to close.
          while (!ending_) {
              QEventLoop loop;
              loop_ = &loop;
              loop.exec();
          }
      })
{
    QApplication::setQuitOnLastWindowClosed(false);
    ui::Application& application = ui::Application::current();
    application.scheduler = &timers_;
    application.notice_observer = [this](const QString& text) { notices_ << text; };
    application.installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] { idle(); });
    std::signal(SIGALRM, give_up);
}

Stage::~Stage()
{
    ui::Application::current().scheduler = nullptr;
    ui::Application::current().notice_observer = {};
    // Without a loop the fiber never ran, so there is nothing to end.
    if (!loop_)
        return;
    // Set before the loop quits, or the fiber would start another loop.
    ending_ = true;
    loop_->quit();
    fiber_.resume();
}

void Stage::run(std::function<void()> action)
{
    // An action that calls `run` is already on the fiber, so the inner action runs at once and its
    // exceptions go straight to the caller.
    if (fiber_.running())
        return action();
    QMetaObject::invokeMethod(
        this, [this, action = std::move(action)] { perform(action); }, Qt::QueuedConnection);
    quiet_rounds_ = 0;
    alarm(static_cast<unsigned>(patience_.count()));
    fiber_.resume();
    alarm(0);
    // The exchange empties `escaped_`, so that the next `run` does not throw it again.
    if (escaped_)
        std::rethrow_exception(std::exchange(escaped_, nullptr));
}

void Stage::perform(const std::function<void()>& action)
{
    // Stays raised while the action waits in a dialog, because the fiber is then suspended inside
    // `action()`.
    ++open_actions_;
    try {
        action();
    } catch (...) {
        // Held until `run` rethrows it on the script's stack; it must not pass through Qt's event
        // loop.
        escaped_ = std::current_exception();
    }
    --open_actions_;
    quiet_rounds_ = 0;
}

void Stage::idle()
{
    if (!fiber_.running())
        return;
    // Rounds 1 to 3 only wake the loop. The 4th may activate a window, whose event sets the count
    // back to 0; if none comes, the 5th suspends.
    if (++quiet_rounds_ >= rounds_until_quiet && !activate_top_window())
        fiber_.suspend();
    QAbstractEventDispatcher::instance()->wakeUp();
}

bool Stage::activate_top_window()
{
    const auto usable = [&](const QWidget* window) { return window && takes_input(*window) && !blocked(*window); };
    // The count of rounds ends the attempts on a window that will not become active.
    if (usable(QApplication::activeWindow()) || quiet_rounds_ > rounds_until_quiet)
        return false;
    // The window last active stands at the back, hence the search in reverse.
    const auto top = std::find_if(stacking_.rbegin(), stacking_.rend(), usable);
    if (top == stacking_.rend())
        return false;
    (*top)->activateWindow();
    return true;
}

QWidget* Stage::active_window() const
{
    QWidget* window = QApplication::activePopupWidget();
    if (!window)
        window = QApplication::activeWindow();
    return window && window->isVisible() ? window : nullptr;
}

bool Stage::blocked(const QWidget& window) const
{
    return std::ranges::find(blocked_, &window) != blocked_.end();
}

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow())
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        // Erased first, so that a window stands in the list once, at its latest place.
        std::erase(stacking_, window);
        stacking_.emplace_back(window);
        quiet_rounds_ = 0;
        break;
    case QEvent::Hide:
        quiet_rounds_ = 0;
        break;
    case QEvent::WindowBlocked:
        blocked_.emplace_back(window);
        break;
    case QEvent::WindowUnblocked:
        std::erase(blocked_, window);
        break;
    default:
        break;
    }
    return false;
}

} // namespace qal::test
