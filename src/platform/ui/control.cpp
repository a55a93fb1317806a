/*
 * Gives plain Qt widgets handlers without subclassing them, and helps with focus, tab order and
 * colours. The first handler of a widget makes a child object that filters the widget's events;
 * later calls find that child by its name. An event looks up its stored handlers and runs them
 * through `guarded`, and the free `perform` does the same for a gesture without any event. The
 * handlers live as long as the widget.
 */
#include "platform/ui/control.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>

#include <map>

namespace qal::ui {
namespace {

const QString hooks_name = "qal_hooks";

// Folds the keypad into the main keys, so that Ctrl with the keypad's Enter gives the code of
// Ctrl+Return. Storing and looking up must both use it, or the codes would not meet.
int key_code(QKeyCombination key)
{
    const Qt::Key plain = key.key() == Qt::Key_Enter ? Qt::Key_Return : key.key();
    return QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, plain).toCombined();
}

/// The handlers of one widget, living as its child and watching its events.
class Hooks : public QObject {
public:
    static Hooks* find(QWidget* widget)
    {
        // The cast relies on the name alone, so no other direct child of a widget may carry it.
        return static_cast<Hooks*>(widget->findChild<QObject*>(hooks_name, Qt::FindDirectChildrenOnly));
    }

    static Hooks& of(QWidget* widget)
    {
        Hooks* hooks = find(widget);
        // The widget owns the new object as its parent, so nothing here deletes it.
        return hooks ? *hooks : *new Hooks(widget);
    }

    bool perform(Gesture gesture)
    {
        const auto found = gestures.find(gesture);
        if (found == gestures.end())
            return false;
        // Walks a copy, since a handler may add another for the same gesture and move the list. A
        // handler that fails does not stop the next one.
        for (const Handler& handler : std::vector(found->second))
            guarded(handler);
        return true;
    }

    std::map<Gesture, std::vector<Handler>> gestures;
    std::map<int, Handler> keys;

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (!static_cast<QWidget*>(target)->isEnabled())
            return false;
        // Returning true keeps the event from the widget, so a handled key or click takes the
        // place of the widget's own response.
        switch (event->type()) {
        case QEvent::KeyPress:
            return press(static_cast<QKeyEvent*>(event)->keyCombination());
        case QEvent::MouseButtonPress:
            return click(static_cast<QMouseEvent*>(event)->button(), Gesture::click);
        case QEvent::MouseButtonDblClick:
            // Qt sends this event instead of a second press. Without a handler for it, it counts
            // as one more click, so fast clicking loses none.
            return click(static_cast<QMouseEvent*>(event)->button(),
                         gestures.contains(Gesture::double_click) ? Gesture::double_click : Gesture::click);
        case QEvent::MouseMove:
            perform(Gesture::hover);
            return false;
        case QEvent::ContextMenu:
            // The press has already run the handlers; this only holds back the widget's own menu.
            return gestures.contains(Gesture::right_click);
        default:
            return false;
        }
    }

private:
    explicit Hooks(QWidget* widget) : QObject(widget)
    {
        setObjectName(hooks_name);
        widget->installEventFilter(this);
        // The mouse events of a scroll area arrive at its viewport, so that is watched too.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
            area->viewport()->installEventFilter(this);
    }

    bool press(QKeyCombination key)
    {
        const auto found = keys.find(key_code(key));
        if (found == keys.end())
            return false;
        // Runs a copy, since the handler may replace its own entry through `on_key`.
        guarded(Handler(found->second));
        return true;
    }

    bool click(Qt::MouseButton button, Gesture left)
    {
        if (button == Qt::RightButton)
            return perform(Gesture::right_click);
        return button == Qt::LeftButton && perform(left);
    }
};

void bring_pages_forward(QWidget* control)
{
    // A tab widget keeps its pages in a stacked widget, hence the two parents to check. The walk
    // goes on upwards, so tabs within tabs are switched at each level.
    for (QWidget* page = control; page->parentWidget(); page = page->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
            if (auto* frame = qobject_cast<QTabWidget*>(stack->parentWidget()))
                frame->setCurrentWidget(page);
}

bool usable(const QWidget* control)
{
    // Visibility is judged relative to the window, so a control counts even before its window is
    // shown.
    return control->isEnabled() && control->isVisibleTo(control->window());
}

bool is_tab_stop(const QWidget* control)
{
    const auto* option = qobject_cast<const QAbstractButton*>(control);
    if (option && option->group() && !option->isChecked())
        return false;
    return usable(control) && (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy();
}

QPalette::ColorRole back_role(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget))
        return QPalette::Base;
    return qobject_cast<const QAbstractButton*>(widget) ? QPalette::Button : QPalette::Window;
}

// The disabled colours stay, so that a disabled control looks it.
void set_colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    // An invalid colour brings back the application's own.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, colour.isValid() ? colour : QApplication::palette().color(group, role));
    widget->setPalette(palette);
}

} // namespace

void on(QWidget* widget, Gesture gesture, Handler handler)
{
    // Without tracking, Qt reports moves only while a button is held down.
    if (gesture == Gesture::hover)
        widget->setMouseTracking(true);
    Hooks::of(widget).gestures[gesture].push_back(std::move(handler));
}

bool perform(QWidget* widget, Gesture gesture)
{
    Hooks* hooks = Hooks::find(widget);
    return hooks && hooks->perform(gesture);
}

void on_key(QWidget* widget, QKeyCombination key, Handler handler)
{
    // A key has one handler, and a later one replaces it, while the handlers of a gesture add up.
    Hooks::of(widget).keys[key_code(key)] = std::move(handler);
}

void focus(QWidget* control)
{
    // Must come first: a control on a hidden page would not count as usable.
    bring_pages_forward(control);
    if (usable(control))
        control->setFocus(Qt::TabFocusReason);
    else
        focus_after(control);
}

void focus_after(QWidget* control)
{
    // The focus chain is a ring, so the walk ends back at the control; if nothing fits, the focus
    // stays where it was.
    for (QWidget* next = control->nextInFocusChain(); next != control; next = next->nextInFocusChain()) {
        if (is_tab_stop(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void tab_order(const std::vector<QWidget*>& controls)
{
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void set_text_colour(QWidget* widget, const QColor& colour)
{
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        set_colour(widget, role, colour);
}

void set_back_colour(QWidget* widget, const QColor& colour)
{
    const QPalette::ColorRole role = back_role(widget);
    set_colour(widget, role, colour);
    // A plain widget paints its background only with this set; an invalid colour switches it off
    // again.
    if (role == QPalette::Window)
        widget->setAutoFillBackground(colour.isValid());
}

QColor text_colour(const QWidget* widget)
{
    return widget->palette().color(QPalette::Active, QPalette::WindowText);
}

QColor back_colour(const QWidget* widget)
{
    return widget->palette().color(QPalette::Active, back_role(widget));
}

int text_width(const QWidget* widget, int count)
{
    return widget->fontMetrics().horizontalAdvance(QString(count, '0'));
}

} // namespace qal::ui
