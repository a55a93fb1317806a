/*
 * Turns the name a test uses for a control into a widget and a point to click. `find_target`
 * gathers the visible widgets of a window, tries their objectNames, falls back to captions and
 * then picks by number. `shown_text` gives the wording of buttons, labels and group boxes to that
 * search and the contents of controls to `describe`. `field_of_label` leads from a label to its
 * field, by buddy or by position.
 */
#include "support/ui/targets.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>

namespace qal::test {

namespace {

/// A caption as it is read: without the mark of its access letter and on one line.
QString plain(QString caption)
{
    // "&Zapisz" becomes "Zapisz", and a doubled mark leaves one: "A && B" becomes "A & B".
    static const QRegularExpression access_mark("&(.)");
    return caption.replace(access_mark, "\\1").simplified();
}

// The window itself comes first, since an open menu is both window and control. `findChildren`
// also goes into child dialogs; the comparison of `window()` leaves their controls out.
QList<QWidget*> visible_controls(QWidget& window)
{
    QList<QWidget*> controls{&window};
    for (QWidget* child : window.findChildren<QWidget*>())
        if (child->isVisible() && child->window() == &window)
            controls << child;
    return controls;
}

Target whole(QWidget* widget)
{
    // A check box or radio button reacts on its indicator and text only, so the middle of a wide
    // one could miss; x = 7 stays at its left end. A window is pointed at near its corner, away
    // from the controls in its middle.
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    QPoint point = widget->rect().center();
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        point.setX(7);
    else if (widget->isWindow())
        point = {2, 2};
    return {widget, point, widget->isEnabled(), button && button->isChecked()};
}

// A template because QMenu and QMenuBar each declare their own `actionGeometry`, with no common
// base for it.
template <class Menu>
void add_items(QWidget* widget, const QString& caption, std::vector<Target>& targets)
{
    if (auto* menu = qobject_cast<Menu*>(widget))
        for (QAction* item : menu->actions())
            if (item->isVisible() && plain(item->text()) == caption)
                targets.push_back({menu, menu->actionGeometry(item).center(), item->isEnabled(), item->isChecked()});
}

// Expects `caption` already simplified, as the texts it is compared with are. The order of the
// result is what "#2" counts in, and one tab bar or menu can add several targets.
std::vector<Target> captioned(const QList<QWidget*>& controls, const QString& caption)
{
    std::vector<Target> targets;
    for (QWidget* widget : controls) {
        if (qobject_cast<QAbstractButton*>(widget) && shown_text(*widget).simplified() == caption)
            targets.push_back(whole(widget));
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                if (plain(tabs->tabText(tab)) == caption)
                    targets.push_back({tabs, tabs->tabRect(tab).center(), tabs->isEnabled() && tabs->isTabEnabled(tab),
                                       tabs->currentIndex() == tab});
        add_items<QMenu>(widget, caption, targets);
        add_items<QMenuBar>(widget, caption, targets);
    }
    // Labels come last, so that a button wins over a label with the same words.
    for (QWidget* widget : controls)
        if ((qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget)) &&
            shown_text(*widget).simplified() == caption)
            targets.push_back(whole(widget));
    return targets;
}

// Geometry relative to the window, so that controls with different parents can be compared.
QRect in_window(const QWidget& control)
{
    return {control.mapTo(control.window(), QPoint()), control.size()};
}

bool is_field(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

} // namespace

NumberedName::NumberedName(const QString& text) : name(text)
{
    // "Opis#2" gives "Opis" and index 1. "Opis#0" and "Opis##2" do not match and stay whole, with
    // index 0.
    static const QRegularExpression numbered("^(.*[^#])#([1-9]\\d*)$");
    if (const auto match = numbered.match(text); match.hasMatch()) {
        name = match.captured(1);
        index = match.captured(2).toInt() - 1;
    }
}

std::optional<Target> find_target(QWidget& window, const QString& name)
{
    const NumberedName wanted(name);
    const QList<QWidget*> controls = visible_controls(window);
    std::vector<Target> targets;
    for (QWidget* widget : controls)
        if (widget->objectName() == wanted.name)
            targets.push_back(whole(widget));
    // Captions count only when no objectName matches at all. With a single control named "Opis",
    // "Opis#2" therefore finds nothing, even if two captions read "Opis".
    if (targets.empty())
        targets = captioned(controls, wanted.name.simplified());
    return wanted.index < std::ssize(targets) ? std::optional(targets[wanted.index]) : std::nullopt;
}

QWidget& field_of_label(QWidget& control)
{
    const auto* label = qobject_cast<QLabel*>(&control);
    if (!label)
        return control;
    if (label->buddy())
        return *label->buddy();

    const QRect caption = in_window(control);
    // Standing for the label itself, this also means that no field has been found yet; a label
    // without a field is returned as it came.
    QWidget* nearest = &control;
    // A field qualifies when it starts right of the label and spans the label's middle line. For a
    // label at y 20 to 39 that line is 29: a field from 18 to 41 qualifies, one from 50 does not.
    // Of two at x 120 and 300, the first wins.
    for (QWidget* field : visible_controls(*control.window())) {
        const QRect place = in_window(*field);
        if (is_field(field) && place.left() > caption.left() && place.top() <= caption.center().y() &&
            place.bottom() >= caption.center().y() &&
            (nearest == &control || place.left() < in_window(*nearest).left()))
            nearest = field;
    }
    return *nearest;
}

QString shown_text(const QWidget& control)
{
    // The text as displayed, so a password field yields its mask characters.
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        return field->displayText();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return plain(button->text());
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->currentText();
    if (const auto* spinner = qobject_cast<const QAbstractSpinBox*>(&control))
        return spinner->text();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&control))
        return box->toPlainText();
    if (const auto* list = qobject_cast<const QListWidget*>(&control))
        return list->currentItem() ? list->currentItem()->text() : QString();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return plain(group->title());
    return {};
}

QString describe(QWidget& window)
{
    QStringList names;
    for (const QWidget* control : visible_controls(window)) {
        const QString name = control->objectName();
        const QString text = shown_text(*control).simplified();
        // Names that start with "qt_" belong to Qt's own inner widgets and would only crowd the
        // message.
        if (!name.isEmpty() && !name.startsWith("qt_"))
            names << (text.isEmpty() ? name : name + "=\"" + text + '"');
    }
    return '"' + window.windowTitle() + "\": " + names.join(", ").left(1500);
}

} // namespace qal::test
