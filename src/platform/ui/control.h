#pragma once

#include <QColor>
#include <QKeyCombination>
#include <QWidget>

#include "platform/ui/application.h"

namespace qal::ui {

/// The colours that carry a meaning throughout the program.
namespace colour {
inline constexpr QColor black{0, 0, 0};
inline constexpr QColor white{255, 255, 255};
inline constexpr QColor red{255, 0, 0};
inline constexpr QColor green{0, 255, 0};
inline constexpr QColor blue{0, 0, 255};
inline constexpr QColor yellow{255, 255, 0};
inline constexpr QColor pale_yellow{255, 250, 205};
inline constexpr QColor light_grey{240, 240, 240};
} // namespace colour

/// What the user can do to any widget.
enum class Gesture {
    focus,        ///< the focus came from another control of the window
    leave,        ///< the focus went to another control of the window; switching windows does not count
    click,        ///< left button pressed (for labels and panels; buttons have their own click)
    right_click,  ///< right button pressed; the widget shows no context menu of its own
    double_click, ///< left button
    hover,        ///< the mouse moved over the widget
};

/// Adds a handler for a gesture.
void on(QWidget* widget, Gesture gesture, Handler handler);
/// Runs the widget's handlers of a gesture; false when it has none.
bool perform(QWidget* widget, Gesture gesture);
/// Gives a key (`Qt::Key_F2`, `Qt::CTRL | Qt::Key_Delete`) to a widget, page or window; Key_Return is either Enter.
void on_key(QWidget* widget, QKeyCombination key, Handler handler);

/// Moves the focus as Tab would, bringing the control's page to the front. A disabled control passes it on.
void focus(QWidget* control);
/// Moves the focus to the next control after `control` in the tab order.
void focus_after(QWidget* control);
/// Makes Tab and Enter visit these controls in this order rather than the layout's; call it after `set_content`.
void tab_order(const std::vector<QWidget*>& controls);

/// Sets the colour of a widget's text.
void set_text_colour(QWidget* widget, const QColor& colour);
/// Sets a widget's background; an invalid colour brings the usual one back.
void set_back_colour(QWidget* widget, const QColor& colour);
/// The colour of a widget's text.
QColor text_colour(const QWidget* widget);
/// The colour of a widget's background.
QColor back_colour(const QWidget* widget);
/// The width in pixels that `count` digits take in a widget's font.
int text_width(const QWidget* widget, int count);

/// Makes a control and gives it its objectName.
template <class C, class... Arguments>
C* make(const QString& name, Arguments&&... arguments)
{
    auto* control = new C(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// What all controls share. The setters return the control, so that one expression declares it:
/// `ui::text_field("pole_symbol", 2)->upper_case()->on_key(Qt::Key_F2, [this] { pick_symbol(); })`.
template <class Self, class Widget>
class Control : public Widget {
public:
    using Widget::Widget;

    /// Handles a key pressed in the control.
    Self* on_key(QKeyCombination key, Handler handler)
    {
        ui::on_key(this, key, std::move(handler));
        return self();
    }
    /// Handles Enter in place of moving on; the handler may still call `move_on()`.
    Self* on_enter(Handler handler) { return on_key(Qt::Key_Return, std::move(handler)); }
    /// Handles the focus coming from another control.
    Self* on_focus(Handler handler) { return handle(Gesture::focus, std::move(handler)); }
    /// Handles the focus going to another control of the same window.
    Self* on_leave(Handler handler) { return handle(Gesture::leave, std::move(handler)); }
    /// Handles the right mouse button.
    Self* on_right_click(Handler handler) { return handle(Gesture::right_click, std::move(handler)); }
    /// Handles a double click.
    Self* on_double_click(Handler handler) { return handle(Gesture::double_click, std::move(handler)); }
    /// Handles the mouse moving over the control.
    Self* on_hover(Handler handler) { return handle(Gesture::hover, std::move(handler)); }

    /// Makes Tab and Enter pass the control by.
    Self* no_tab_stop()
    {
        this->setFocusPolicy(Qt::ClickFocus);
        return self();
    }
    /// Sets the tool tip.
    Self* tip(const QString& text)
    {
        this->setToolTip(text);
        return self();
    }
    /// Enables or disables the control.
    Self* enabled(bool on)
    {
        this->setEnabled(on);
        return self();
    }
    /// Shows or hides the control; unlike setVisible, it is safe before the control has a window.
    Self* shown(bool on)
    {
        if (on && !this->parentWidget())
            this->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
        else
            this->setVisible(on);
        return self();
    }
    /// Sets the colour of the text.
    Self* text_colour(const QColor& colour)
    {
        set_text_colour(this, colour);
        return self();
    }
    /// Sets the background; an invalid colour brings the usual one back.
    Self* back_colour(const QColor& colour)
    {
        set_back_colour(this, colour);
        return self();
    }
    /// Makes the text bold, and of `points` size when given.
    Self* bold(int points = 0)
    {
        QFont font = this->font();
        font.setBold(true);
        this->setFont(font);
        return points > 0 ? font_size(points) : self();
    }
    /// Sets the size of the text, in points.
    Self* font_size(int points)
    {
        QFont font = this->font();
        font.setPointSize(points);
        this->setFont(font);
        return self();
    }
    /// Makes the control as wide as `count` digits.
    Self* chars_wide(int count)
    {
        this->setFixedWidth(text_width(this, count) + frame_allowance);
        this->setSizePolicy(QSizePolicy::Fixed, this->sizePolicy().verticalPolicy());
        return self();
    }
    /// Lets the control take the spare width of its row.
    Self* stretchy()
    {
        this->setMinimumWidth(text_width(this, 8));
        this->setMaximumWidth(QWIDGETSIZE_MAX);
        this->setSizePolicy(QSizePolicy::Expanding, this->sizePolicy().verticalPolicy());
        return self();
    }

    /// Takes the focus.
    void focus() { ui::focus(this); }
    /// Passes the focus to the next control.
    void move_on() { focus_after(this); }

protected:
    Self* self() { return static_cast<Self*>(this); }

    Self* handle(Gesture gesture, Handler handler)
    {
        on(this, gesture, std::move(handler));
        return self();
    }

    /// Runs `handler`, guarded, whenever `sender` emits `signal`.
    template <class Sender, class Signal>
    Self* handle(Sender* sender, Signal signal, Handler handler)
    {
        QObject::connect(sender, signal, this, [handler = std::move(handler)] { guarded(handler); });
        return self();
    }

private:
    static constexpr int frame_allowance = 12;
};

} // namespace qal::ui
