#include "platform/ui/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QWindow>

#include "platform/store/database.h"
#include "platform/ui/messages.h"

namespace qal::ui {
namespace {

Q_LOGGING_CATEGORY(refusals, "qal.refusal")

constexpr int content_margin = 8;

/// Turns the window's outermost page frame in sight and puts the keyboard on the page that comes up.
void turn_page(const QWidget* window, int step)
{
    for (auto* frame : window->findChildren<QTabWidget*>()) {
        if (frame->isVisible()) {
            QKeyEvent key(QEvent::KeyPress, step > 0 ? Qt::Key_Tab : Qt::Key_Backtab, Qt::ControlModifier);
            static_cast<QObject*>(frame)->event(&key);
            QWidget* page = frame->currentWidget();
            const QWidget* focused = QApplication::focusWidget();
            if (page && (!focused || !focused->isVisible() || !page->isAncestorOf(focused)))
                focus_after(page);
            return;
        }
    }
}

/// The frame that the window manager will put around a window: the same as it put around the owner, or around any
/// other window that it has framed by now. A window that it has not shown yet has no frame to tell of.
QMargins expected_frame(const QWidget* owner)
{
    QWidgetList windows = QApplication::topLevelWidgets();
    if (owner)
        windows.prepend(owner->window());
    for (const QWidget* window : windows) {
        const QWindow* handle = window->windowHandle();
        if (handle && handle->isVisible() && !handle->frameMargins().isNull())
            return handle->frameMargins();
    }
    return {};
}

} // namespace

// The window system answers a request later; telling Qt at once keeps focus handlers in program order.
void activate(QWidget* window)
{
    if (!window || !window->isVisible())
        return;
    window->raise();
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

void require_no_transaction()
{
    if (Database::any_open())
        throw Error(ErrorKind::internal, "Okno dialogowe otwarte w trakcie transakcji");
}

QWidget* front_window()
{
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* active = QApplication::activeWindow();
    if (!active || !active->isVisible())
        return modal;
    const bool reachable = !modal || modal->windowHandle()->isAncestorOf(active->windowHandle());
    return reachable ? active : modal;
}

Surface::Surface(const QString& name)
{
    setObjectName(name);
}

void Surface::set_content(const Item& content)
{
    fill(this, content, content_margin);
}

void Surface::refuse(const Refusal& refusal)
{
    message(refusal);
    if (refusal.field.is_empty())
        return;
    QWidget* control = control_for(refusal.field);
    if (!control) {
        QWidgetList widgets = window()->findChildren<QWidget*>();
        widgets.prepend(window());
        for (const QWidget* widget : widgets) {
            const auto* surface = dynamic_cast<const Surface*>(widget);
            if (surface && (control = surface->control_for(refusal.field)))
                break;
        }
    }
    if (control)
        ui::focus(control);
    else
        qCCritical(refusals) << objectName() << "shows no control for the refused field" << refusal.field.name();
}

void Surface::refuse(const Refusal& refusal, QWidget* control)
{
    message(refusal);
    ui::focus(control);
}

void Surface::show_fields(std::initializer_list<std::pair<RefusedField, QWidget*>> controls)
{
    for (const auto& [field, control] : controls)
        fields_.emplace_back(field, control);
}

QWidget* Surface::control_for(const RefusedField& field) const
{
    for (const auto& [shown, control] : fields_)
        if (shown == field && control)
            return control;
    return nullptr;
}

void Surface::focus(const QString& control_name)
{
    auto* control = findChild<QWidget*>(control_name);
    if (!control)
        control = window()->findChild<QWidget*>(control_name);
    if (control)
        ui::focus(control);
}

Page::Page(const QString& name) : Surface(name) {}

Page::Page(const QString& name, const Item& content) : Surface(name)
{
    set_content(content);
}

void Page::announce_changes(QWidget* window)
{
    std::vector<QPointer<Page>> pages;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (auto* page = dynamic_cast<Page*>(child))
            pages.emplace_back(page);

    for (const bool in_sight : {false, true}) {
        for (const QPointer<Page>& page : pages) {
            if (!page || page->isVisible() != in_sight || page->active_ == in_sight)
                continue;
            page->active_ = in_sight;
            guarded([&] { in_sight ? page->activated() : page->deactivated(); });
        }
    }
}

Frame::Frame(const QString& name, const QString& title, Qt::WindowType type) : Surface(name)
{
    setWindowFlags(type);
    setWindowTitle(title);
    setAttribute(Qt::WA_KeyboardFocusChange); // a focused button is marked from the start, not after the first Tab
    // Ctrl+Tab turns the page frame around the focus, so an inner one would keep the outer pages out of reach.
    for (const auto& [keys, step] : {std::pair{Qt::CTRL | Qt::Key_PageDown, 1}, {Qt::CTRL | Qt::Key_PageUp, -1}})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, step] { turn_page(this, step); });
}

void Frame::remove_close_box()
{
    setWindowFlags(windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void Frame::place_near(const QWidget* control)
{
    anchor_ = control->mapToGlobal(control->rect().bottomLeft());
}

void Frame::place(const QWidget* owner)
{
    const QRect desktop = (owner ? owner->screen() : screen())->availableGeometry();
    // The title bar and borders lie outside the window, so the window itself gets the screen less its frame.
    const QMargins frame = expected_frame(owner);
    resize((testAttribute(Qt::WA_Resized) ? size() : sizeHint()).boundedTo(desktop.size().shrunkBy(frame)));
    if (testAttribute(Qt::WA_Moved))
        return;
    // A top-level window is moved by the top left corner of its frame.
    const QSize framed = size().grownBy(frame);
    const QPoint corner = anchor_.value_or(desktop.center() - QRect(QPoint(), framed).center());
    move(std::max(desktop.left(), std::min(corner.x(), desktop.left() + desktop.width() - framed.width())),
         std::max(desktop.top(), std::min(corner.y(), desktop.top() + desktop.height() - framed.height())));
}

void Frame::present(QWidget* owner)
{
    // A transient parent rather than a Qt parent: it keeps the window above its owner and out of a modal
    // owner's blockade, and ties neither's life to the other.
    if (owner && owner != this) {
        hide();
        winId();
        windowHandle()->setTransientParent(owner->windowHandle());
    }
    const bool first_time = !std::exchange(opened_, true);
    if (first_time)
        place(owner);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    if (!focusWidget())
        focus_after(this);
    activate(this);
    if (first_time) {
        // The first field is entered as every later one is by Tab, so that typing replaces what it proposes.
        if (auto* field = qobject_cast<QLineEdit*>(focusWidget())) {
            QFocusEvent entry(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(field, &entry);
        }
        Page::announce_changes(this);
        guarded([this] { opened(); });
    }
}

void Frame::track_focus(QWidget* control)
{
    if (control == focused_ || !isVisible())
        return;
    // A leave handler may send the focus elsewhere; `control` has then been neither entered nor left.
    if (const QPointer<QWidget> left = std::exchange(focused_, nullptr))
        perform(left, Gesture::leave);
    if (!focused_) {
        focused_ = control;
        perform(control, Gesture::focus);
    }
}

bool Frame::event(QEvent* event)
{
    const bool was_visible = isVisible();
    const bool handled = Surface::event(event);
    switch (event->type()) {
    case QEvent::WindowBlocked:
        covered_ = covered_ || isActiveWindow();
        break;
    case QEvent::WindowActivate:
        if (was_visible && !std::exchange(covered_, false))
            guarded([this] { activated(); });
        break;
    case QEvent::Close:
        if (was_visible && event->isAccepted())
            guarded([this] { closed(); });
        break;
    default:
        break;
    }
    return handled;
}

void Frame::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        guarded([this] { escape(); });
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focus_after(focusWidget() ? focusWidget() : this);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (event->modifiers() & Qt::ControlModifier)
            turn_page(this, event->key() == Qt::Key_Tab ? 1 : -1);
        break;
    default:
        Surface::keyPressEvent(event);
    }
}

Window::Window(const QString& name, const QString& title) : Frame(name, title, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void Window::open()
{
    present(QApplication::activeModalWidget());
}

Dialog::Dialog(const QString& name, const QString& title) : Frame(name, title, Qt::Dialog)
{
    setWindowModality(Qt::ApplicationModal);
}

bool Dialog::run()
{
    require_no_transaction();
    const QPointer<QWidget> opener = front_window();
    if (!outcome_)
        present(opener);
    if (!outcome_) {
        QEventLoop loop;
        loop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        loop_ = nullptr;
    }
    // The loop also ends, without an outcome, when the program quits.
    finish(false);
    activate(opener);
    return *std::exchange(outcome_, std::nullopt);
}

void Dialog::finish(bool accepted)
{
    if (outcome_)
        return;
    outcome_ = accepted;
    if (isVisible()) {
        guarded([this] { closed(); });
        hide();
    }
    if (loop_)
        loop_->quit();
}

void Dialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    guarded([this] { escape(); });
}

} // namespace qal::ui
