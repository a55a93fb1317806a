#pragma once

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/layout.h"
#include "platform/values/result.h"

class QEventLoop;

namespace qal::ui {

/// What windows, dialogs and pages share: a name, a layout, keys and refusals.
class Surface : public QWidget {
public:
    /// Shows the refusal's message, then moves the focus to the control that shows its field, looking among this
    /// surface's controls first and then in the whole window. A field that no control shows is a programmer's slip,
    /// reported on the log category `qal.refusal`, which fails a window test.
    void refuse(const Refusal& refusal);
    /// Shows a refusal of the window's own and moves the focus to `control`.
    void refuse(const Refusal& refusal, QWidget* control);
    /// Says which control shows each field that a rule may refuse; said once, where the controls are made.
    void show_fields(std::initializer_list<std::pair<RefusedField, QWidget*>> controls);
    /// Moves the focus to the control of that name, looking here first and then in the whole window.
    void focus(const QString& control_name);
    /// Handles a key that the focused control did not use.
    void on_key(QKeyCombination key, Handler handler) { ui::on_key(this, key, std::move(handler)); }

protected:
    explicit Surface(const QString& name);
    /// Lays the controls out and takes ownership of them; called once, after page frames have got their pages.
    void set_content(const Item& content);

private:
    QWidget* control_for(const RefusedField& field) const;

    std::vector<std::pair<RefusedField, QPointer<QWidget>>> fields_;
};

/// A page of a PageFrame, or any self-contained part of a window.
class Page : public Surface {
public:
    /// A page that lays itself out with `set_content`.
    explicit Page(const QString& name);
    /// A page that is nothing but its content.
    Page(const QString& name, const Item& content);

    /// Tells the pages of a window that have come into or gone out of sight.
    static void announce_changes(QWidget* window);

protected:
    /// The page came into sight: with its window, by its tab, or by the tab of a page around it.
    virtual void activated() {}
    /// Another page took its place.
    virtual void deactivated() {}

private:
    bool active_ = false;
};

/// A top-level window. Enter moves to the next control; no button is ever a default button.
class Frame : public Surface {
public:
    /// Opens the window just below a control of another window rather than centred.
    void place_near(const QWidget* control);
    /// Runs the leave and focus handlers when the focus has moved within the window.
    void track_focus(QWidget* control);

protected:
    Frame(const QString& name, const QString& title, Qt::WindowType type);

    /// Takes the close box away.
    void remove_close_box();
    /// The window has just appeared.
    virtual void opened() {}
    /// The window became the active one; coming back from a dialog or message does not count.
    virtual void activated() {}
    /// Esc reached the window.
    virtual void escape() {}
    /// The window is closing, whatever closes it.
    virtual void closed() {}

    /// Shows the window in front of `owner` (which may be null) and makes it the active one.
    void present(QWidget* owner);
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void place(const QWidget* owner);

    QPointer<QWidget> focused_;
    std::optional<QPoint> anchor_;
    bool covered_ = false;
    bool opened_ = false;
};

/// A modeless window, made with `new`; it deletes itself when closed. Esc does nothing unless `escape` is overridden.
class Window : public Frame {
public:
    /// Shows the window or brings it forward. Opened from a modal dialog, it is usable above that dialog.
    void open();

protected:
    Window(const QString& name, const QString& title);
};

/// A modal window, made on the stack: `if (SymbolPicker picker(book); picker.run()) use(picker.choice());`.
class Dialog : public Frame {
public:
    /// Shows the dialog over the active window until it ends; true when it was accepted.
    bool run();
    /// Ends the dialog with success; also when called before `run`, which then shows nothing.
    void accept() { finish(true); }
    /// Ends the dialog without success, as Esc and the close box do.
    void reject() { finish(false); }

protected:
    Dialog(const QString& name, const QString& title);

    /// Esc and the close box both come here.
    void escape() override { reject(); }
    void closeEvent(QCloseEvent* event) override;

private:
    void finish(bool accepted);

    QEventLoop* loop_ = nullptr;
    std::optional<bool> outcome_;
};

/// Holds a Window of which at most one may be open; the window goes when its holder does.
template <class W>
class Single {
public:
    Single() = default;
    Single(const Single&) = delete;
    Single& operator=(const Single&) = delete;
    ~Single() { destroy(); }

    /// Brings the window forward, first making it from `arguments` when it is not open.
    template <class... Arguments>
    W& open(Arguments&&... arguments)
    {
        if (!get())
            window_ = new W(std::forward<Arguments>(arguments)...);
        window_->open();
        return static_cast<W&>(*window_);
    }
    /// The open window, or null.
    W* get() const { return window_ && window_->isVisible() ? static_cast<W*>(window_.data()) : nullptr; }
    /// Closes the window if it is open; safe from within the window's own handlers.
    void close()
    {
        if (window_)
            window_->close();
    }
    /// Closes and deletes the window at once, before what it refers to goes away.
    void destroy()
    {
        close();
        delete window_.data();
    }

private:
    QPointer<Window> window_;
};

/// Holds any number of Windows of a kind, each opened afresh beside the others; they go when their holder does.
template <class W>
class Several {
public:
    Several() = default;
    Several(const Several&) = delete;
    Several& operator=(const Several&) = delete;
    ~Several() { destroy(); }

    /// Makes another window from `arguments` and brings it forward.
    template <class... Arguments>
    W& open(Arguments&&... arguments)
    {
        std::erase_if(windows_, [](const QPointer<Window>& window) { return !window; });
        auto* window = new W(std::forward<Arguments>(arguments)...);
        windows_.emplace_back(window);
        window->open();
        return *window;
    }
    /// The windows that are open, in the order of their opening.
    std::vector<W*> open_windows() const
    {
        std::vector<W*> shown;
        for (const QPointer<Window>& window : windows_)
            if (window && window->isVisible())
                shown.push_back(static_cast<W*>(window.data()));
        return shown;
    }
    /// Closes and deletes them all at once, before what they refer to goes away.
    void destroy()
    {
        for (const QPointer<Window>& window : windows_) {
            if (window)
                window->close();
            delete window.data();
        }
        windows_.clear();
    }

private:
    std::vector<QPointer<Window>> windows_;
};

/// Throws when a transaction is open: waiting for the user then would hold up every other copy of the program.
void require_no_transaction();
/// The window that the user is working in, or null.
QWidget* front_window();
/// Brings a window forward and makes it the active one; a null or hidden window is left alone.
void activate(QWidget* window);

} // namespace qal::ui
