// The driver's hands and eyes: windows, the mouse, the keyboard and plain controls.

#include "support/ui/driver.h"

#include "platform/ui/control.h"
#include "platform/ui/window.h"
#include "support/ui/stage.h"
#include "support/ui/targets.h"

#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>
#include <QThread>

#include <QLineEdit>
#include <gtest/gtest.h>

namespace qal::test {

using namespace std::chrono_literals;

namespace {

/// How long a window or a message may take to come when the program waits for something outside itself.
constexpr auto usual_patience = 3s;

// Either the object name or the title will do, so a test may use "main_qal" as well as a caption.
bool is_named(const QWidget& window, const QString& name)
{
    return window.objectName() == name || window.windowTitle() == name;
}

QWidget* shown_window(const QString& name)
{
    // Qt's list holds hidden windows too, hence the check for visibility.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && is_named(*window, name))
            return window;
    return nullptr;
}

int key_of(QChar character)
{
    // Qt's codes for Latin letters are those of the capitals, so "a" and "A" both give Key_A; the
    // Shift modifier tells them apart.
    return character == '\n' ? Qt::Key_Return : character == '\t' ? Qt::Key_Tab : int(character.toUpper().unicode());
}

QString text_of_key(QKeyCombination key)
{
    // Return has to come first, as its code lies above the printable range that the next test cuts
    // off.
    if (key.key() == Qt::Key_Return)
        return "\r";
    // Function keys, arrows and combinations with Ctrl or Alt carry no text, so Ctrl+A selects and
    // does not type an "a".
    if (key.key() > Qt::Key_AsciiTilde || key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    const QChar character(key.key());
    return key.keyboardModifiers() & Qt::ShiftModifier ? character : character.toLower();
}

} // namespace

Driver::Driver() : stage_(std::make_unique<Stage>()) {}

Driver::~Driver() = default;

void Driver::run(std::function<void()> action)
{
    stage_->run(std::move(action));
}

void Driver::adopt(QWidget* window)
{
    // Recorded before it is shown, so that `close_everything` can delete it even when showing it
    // fails.
    owned_.emplace_back(window);
    if (auto* dialog = dynamic_cast<ui::Dialog*>(window))
        dialog->run();
    else if (auto* modeless = dynamic_cast<ui::Window*>(window))
        modeless->open();
    else
        window->show();
}

void Driver::close_dialogs()
{
    // An unread message is reported only in a test that has not failed yet, where it would hide
    // the first failure.
    if (has_message() && !testing::Test::HasFailure())
        ADD_FAILURE() << "A message was left unread: " << describe(window()).toStdString();
    // Attempts 0 to 49 pass; when a 51st dialog had to be closed, the whole test program is
    // aborted, since a dialog that keeps reopening would hold this loop forever.
    for (int attempt = 0; close_front_dialog(); ++attempt) {
        if (attempt == 50) {
            ADD_FAILURE() << "The dialogs keep coming back: " << describe(window()).toStdString();
            std::abort();
        }
    }
}

bool Driver::close_front_dialog()
{
    // A popup lies above a modal dialog, so it has to go first.
    QWidget* front = QApplication::activePopupWidget();
    if (!front)
        front = QApplication::activeModalWidget();
    if (!front)
        return false;
    // Dialogs are rejected, which takes their cancel path; anything else, such as a menu, is just
    // hidden.
    run([front] {
        if (auto* own = dynamic_cast<ui::Dialog*>(front))
            own->reject();
        else if (auto* standard = qobject_cast<QDialog*>(front))
            standard->reject();
        else
            front->hide();
    });
    // True means that something was asked to close, not that it did, which is why `close_dialogs`
    // limits its attempts.
    return true;
}

void Driver::close_everything()
{
    close_dialogs();
    run([this] {
        // The last window adopted goes first, so a window is deleted before those adopted ahead of
        // it.
        for (; !owned_.empty(); owned_.pop_back())
            delete owned_.back().data();
        // These are windows that delete themselves on closing. Deletion is put off because
        // destroying one at once could take others with it and leave dead pointers in the list
        // being walked.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (dynamic_cast<ui::Window*>(window) && window->testAttribute(Qt::WA_DeleteOnClose))
                window->deleteLater();
    });
}

// Always throws, so callers may use what they checked without a further test.
void Driver::fail(const QString& what)
{
    // Asks the stage directly: `window()` calls `fail` when there is no window, and the two would
    // call each other without end.
    QWidget* active = stage_->active_window();
    const QString scene = active ? "\nActive window " + describe(*active) : "\nNo window is active";
    throw std::runtime_error((what + scene).toStdString());
}

// Looks before it waits, so a condition that already holds costs no time and is tested at least
// once. Patience is real time, not that of the fake timers. An exception from the condition ends
// the wait at once.
bool Driver::comes_true(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.hasExpired(patience.count()))
            return false;
        QThread::msleep(2);
        // An empty action still passes through the stage between two looks.
        run([] {});
    }
    return true;
}

void Driver::wait_until(const std::function<bool()>& done)
{
    if (!comes_true(done, 30s))
        fail("what the test waits for has not happened");
}

void Driver::set_patience(std::chrono::seconds patience)
{
    stage_->set_patience(patience);
}

// Moves the fake clock without real waiting, stopping at each due timer up to and including the
// end. From 0 with timers due at 30 and 70, advancing by 100 moves the clock by 30, 40 and 30 if
// firing them adds no others.
void Driver::advance(std::chrono::milliseconds time)
{
    FakeTimers& timers = stage_->timers();
    const auto end = timers.now() + time;
    // `time_passed` gets the step before the clock is set, as the difference would be zero
    // afterwards.
    const auto move_to = [&](FakeTimers::Time moment) {
        time_passed(moment - timers.now());
        timers.set_now(moment);
    };
    // The next due time is asked for anew after each firing, because a handler may start or stop
    // timers. The clock already stands at the due moment when the handler runs.
    for (auto due = timers.next_due(); due && *due <= end; due = timers.next_due()) {
        move_to(*due);
        run([&] { timers.fire_next(); });
    }
    move_to(end);
}

QWidget& Driver::window()
{
    if (!comes_true([&] { return stage_->active_window(); }, usual_patience))
        fail("there is no window to work in");
    return *stage_->active_window();
}

// Most steps go through here, so an unexpected message fails the step that meets it and not some
// later one.
QWidget& Driver::window_without_message()
{
    if (has_message())
        fail("an unexpected message is open");
    return window();
}

QString Driver::title()
{
    return window().windowTitle();
}

// Answers at once and also counts a window that a dialog blocks.
bool Driver::is_open(const QString& name)
{
    return shown_window(name);
}

// The window must be the active one; being visible behind another is not enough.
void Driver::expect_window(const QString& name)
{
    if (!comes_true([&] { return is_named(window(), name); }, usual_patience))
        fail("expected the window " + name);
}

void Driver::activate(const QString& name)
{
    // Does not wait: a window that is missing or blocked by a dialog fails here straight away.
    QWidget* wanted = shown_window(name);
    if (!wanted || stage_->blocked(*wanted))
        fail("the window " + name + (wanted ? " is blocked by a dialog" : " is not open"));
    run([wanted] { wanted->activateWindow(); });
}

void Driver::close_window()
{
    // The way of the window system: a spontaneous event, which the window may refuse.
    run([closing = &window_without_message()] {
        QCloseEvent event;
        QSpontaneKeyEvent::setSpontaneous(&event);
        // The event goes to the QWindow, as from the window system, and Qt passes it on to the
        // widget.
        QApplication::sendEvent(closing->windowHandle(), &event);
    });
}

// Waits for a control that appears late. The search fills `found` as a side effect, and a message
// that opens meanwhile ends the wait with a failure.
Target Driver::target(const QString& name)
{
    std::optional<Target> found;
    if (!comes_true([&] { return bool(found = find_target(window_without_message(), name)); }, usual_patience))
        fail("no control \"" + name + "\" is visible");
    return *found;
}

// Only the presence of the control is waited for; a disabled one fails at once.
Target Driver::usable_target(const QString& name)
{
    const Target found = target(name);
    if (!found.enabled)
        fail("the control \"" + name + "\" is disabled");
    return found;
}

QWidget& Driver::control(const QString& name)
{
    QWidget& found = *target(name).widget;
    // A widget found by something other than its object name is taken for a label and stands for
    // its field.
    return found.objectName() == NumberedName(name).name ? found : field_of_label(found);
}

// Unlike `target` this does not wait, so a test can check quickly that a control is absent.
bool Driver::is_visible(const QString& control)
{
    return find_target(window_without_message(), control).has_value();
}

bool Driver::is_enabled(const QString& name)
{
    // Both must be enabled: what the name finds and, when that is a label, the field belonging to
    // it.
    return target(name).enabled && control(name).isEnabled();
}

bool Driver::is_checked(const QString& control)
{
    return target(control).checked;
}

QString Driver::text(const QString& name)
{
    const QWidget& found = control(name);
    // A field fills itself with blanks; in a label they are part of the text.
    return qobject_cast<const QLineEdit*>(&found) ? shown_text(found).trimmed() : shown_text(found);
}

QString Driver::focused()
{
    const QWidget* widget = window_without_message().focusWidget();
    // Compound widgets keep the focus in unnamed or "qt_" children: in a spin box it is
    // "qt_spinbox_lineedit". Climbing to the nearest named parent gives the name that a test
    // knows.
    while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")))
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

QColor Driver::colour(const QString& name)
{
    return ui::back_colour(&control(name));
}

QColor Driver::text_colour(const QString& name)
{
    return ui::text_colour(&control(name));
}

void Driver::click(const QString& control)
{
    click_target(usable_target(control), Qt::LeftButton);
}

void Driver::right_click(const QString& control)
{
    click_target(usable_target(control), Qt::RightButton);
}

void Driver::double_click(const QString& control)
{
    click_target(usable_target(control), Qt::LeftButton, 2);
}

void Driver::click_point(const QString& name, QPoint point, Qt::MouseButton button, int clicks)
{
    QWidget& widget = *usable_target(name).widget;
    // Scrolls the point itself into view, not the whole widget, which may be larger than the area.
    // Areas can be nested, so the walk goes on to the outermost.
    for (QWidget* outer = widget.parentWidget(); outer; outer = outer->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(outer)) {
            // `ensureVisible` expects coordinates of the area's content widget.
            const QPoint inside = widget.mapTo(area->widget(), point);
            run([&] { area->ensureVisible(inside.x(), inside.y(), 10, 10); });
        }
    click_at(widget, point, button, clicks);
}

void Driver::set_checked(const QString& control, bool checked)
{
    // Clicks just when the state differs, so a repeated call does not switch it back.
    if (is_checked(control) != checked)
        click(control);
}

void Driver::choose(const QString& name, const QString& item)
{
    QWidget& chooser = control(name);
    auto* view = qobject_cast<QAbstractItemView*>(&chooser);
    if (auto* combo = qobject_cast<QComboBox*>(&chooser)) {
        focus(name);
        // F4 opens the list of a combo box, whose view then takes the place of the chooser below.
        press(Qt::Key_F4);
        view = combo->view();
    }
    const auto found =
        view ? view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, item, 1, Qt::MatchExactly)
             : QModelIndexList();
    // Without a view `found` is empty, so the null pointer is not followed.
    if (found.isEmpty() || !view->isEnabled())
        fail("\"" + item + "\" cannot be chosen in " + name);
    if (view == &chooser) {
        // Scrolling comes first, because `visualRect` is relative to the visible part and a row
        // outside it could not be clicked.
        run([&] { view->scrollTo(found.front()); });
        click_at(*view->viewport(), view->visualRect(found.front()).center(), Qt::LeftButton);
    } else {
        // An opened list ignores the mouse for a moment of real time, but not the keys.
        run([&] { view->setCurrentIndex(found.front()); });
        // Return accepts the current row and closes the list.
        press(Qt::Key_Return);
    }
}

void Driver::menu(const QStringList& path)
{
    // Each click waits for its caption, which gives a submenu time to open.
    for (const QString& caption : path)
        click(caption);
}

void Driver::move_mouse()
{
    QWindow* surface = window_without_message().windowHandle();
    // Two different points, so at least one of them is a real movement wherever the pointer stood.
    for (const QPoint point : {QPoint(2, 2), QPoint(3, 3)})
        run([=] { QTest::mouseMove(surface, point); });
}

void Driver::click_target(const Target& target, Qt::MouseButton button, int clicks)
{
    // `click_at` refuses a control that is cut off, so every enclosing scroll area has to show it
    // first.
    for (QWidget* outer = target.widget->parentWidget(); outer; outer = outer->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(outer))
            run([&] { area->ensureWidgetVisible(target.widget); });
    click_at(*target.widget, target.point, button, clicks);
}

void Driver::click_at(QWidget& widget, QPoint point, Qt::MouseButton button, int clicks)
{
    QWidget* owner = widget.window();
    const QPoint place = widget.mapTo(owner, point);
    // Finds the deepest child at that place. It must be the widget or something inside it; another
    // widget means covered, and null means cut off. The window itself is exempt, as its bare
    // surface has no child.
    const QWidget* hit = owner->childAt(place);
    if (&widget != owner && hit != &widget && !widget.isAncestorOf(hit))
        fail("the control " + widget.objectName() + " is covered or cut off");

    // A press may close and destroy the window; the guarded pointer then turns null and ends the
    // loop.
    QPointer<QWindow> surface = owner->windowHandle();
    run([=] { QTest::mouseMove(surface, place); });
    for (int click = 0; click < clicks && surface; ++click) {
        // Taken before the press, since QTest moves the stamp itself. The second press of a double
        // click follows 10 ms after the first, while a later separate click comes after 1000 ms,
        // too late to pair with it.
        const int pressed_at = QTest::lastMouseTimestamp;
        run([=] { QTest::mousePress(surface, button, {}, place); });
        // The release has to arrive even when the press destroyed its window, so another window
        // gets it and the button does not stay down.
        if (surface)
            run([=] { QTest::mouseRelease(surface, button, {}, place); });
        else if (QWidget* other = stage_->active_window())
            run([=] { QTest::mouseRelease(other->windowHandle(), button, {}, QPoint(1, 1)); });
        // The time stamps decide what is a double click.
        QTest::lastMouseTimestamp = pressed_at + (click + 1 < clicks ? 10 : 1000);
    }
}

void Driver::type(const QString& text)
{
    // Each character looks up the focus anew, so when Return moves on to the next field, the rest
    // of the text lands there.
    for (const QChar character : text)
        send_key(key_of(character), character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
                 character == '\n' ? QChar('\r') : character);
}

// Goes even to an open message, so a test can answer one by key, whereas `type` fails on it.
void Driver::press(QKeyCombination key)
{
    send_key(key.key(), key.keyboardModifiers(), text_of_key(key), true);
}

void Driver::send_key(int key, Qt::KeyboardModifiers modifiers, const QString& text, bool even_to_message)
{
    QWidget& owner = even_to_message ? window() : window_without_message();
    // Chosen once for both halves, so the release goes where the press went even if the focus has
    // moved; a receiver destroyed by the press gets no release.
    const QPointer<QWidget> receiver = owner.focusWidget() ? owner.focusWidget() : &owner;
    const auto send = [=](bool down) {
        if (!receiver)
            return;
        // Shortcuts have the first claim on a press, as with a real keyboard; one that takes the
        // key leaves no KeyPress for the widget.
        if (down && qt_sendShortcutOverrideEvent(receiver, 0, key, modifiers, text))
            return;
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(receiver, &event);
    };
    run([=] { send(true); });
    run([=] { send(false); });
}

void Driver::focus(const QString& name)
{
    QWidget& wanted = control(name);
    // A widget that refuses the focus itself is still accepted when a proxy takes it in its place.
    if (!wanted.isEnabled() || (wanted.focusPolicy() == Qt::NoFocus && !wanted.focusProxy()))
        fail("the control \"" + name + "\" cannot take the focus");
    // With the Tab reason a QLineEdit selects its text, as when a person tabs into it.
    run([&] { wanted.setFocus(Qt::TabFocusReason); });
}

void Driver::fill(const QString& name, const QString& text)
{
    // Leaving the previous field may send the focus somewhere else; a person would then go to this one again.
    for (int attempt = 0; attempt < 2 && !control(name).hasFocus(); ++attempt)
        focus(name);
    // Looked up again, because the moves above may have changed what the name finds.
    const QWidget& field = control(name);
    // Widgets without a "readOnly" property give false and count as writable.
    if (!field.hasFocus() || field.property("readOnly").toBool())
        fail("the field \"" + name + "\" cannot be typed in");
    // With everything selected, the first character replaces the old text; an empty text types
    // nothing, so Delete has to clear the field.
    press(Qt::CTRL | Qt::Key_A);
    if (text.isEmpty())
        press(Qt::Key_Delete);
    type(text);
}

} // namespace qal::test
