#pragma once

#include "platform/ui/grid_rows.h"

#include <QKeySequence>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace qal::ui {
class GridView;
}

namespace qal::test {

class Stage;
struct Target;

/// A message box as the user saw it.
struct SeenMessage {
    QString title;
    QString text;
};

/// The rows of a grid as text, without surrounding blanks.
using GridTexts = std::vector<QStringList>;

/// Works the program's windows as a person would, with real key and mouse events.
///
/// Every action returns once the program waits for the user again, even when that is inside a modal dialog, so a
/// script reads straight down. A `control` is named by its objectName or by its caption (a field also by the caption
/// of its label); "name#2" is the second match. Only visible controls of the active window are found. An action that
/// a person could not do, or one that meets a message nobody expected, throws and so ends the test.
class Driver {
public:
    Driver();
    virtual ~Driver();

    // Starting and ending

    /// Runs `action` in the program's event loop. Whatever may open a dialog or a message must go through here.
    void run(std::function<void()> action);
    /// Makes a window, a page or any widget, shows it and owns it until the end of the test. A dialog is `run`.
    template <class Window, class... Arguments>
    Window& open(Arguments&&... arguments)
    {
        Window* made = nullptr;
        run([&] { adopt(made = new Window(std::forward<Arguments>(arguments)...)); });
        if (!made)
            fail("the window's constructor has not returned");
        return *made;
    }
    /// Cancels every open dialog, so that no action still waits in one. Fails on a message left unread.
    void close_dialogs();
    /// Closes the dialogs, then destroys the windows of `open` and any modeless window that is left.
    void close_everything();

    // Mouse

    /// Clicks a button, check box, option, tab, label, field or menu item.
    void click(const QString& control);
    /// Clicks with the right button.
    void right_click(const QString& control);
    /// Double-clicks a control; the window's own name means its bare surface.
    void double_click(const QString& control);
    /// Clicks a point of a control, scrolled into sight first: a day of a calendar, a bar of a chart.
    void click_point(const QString& control, QPoint point, Qt::MouseButton button = Qt::LeftButton, int clicks = 1);
    /// Clicks a check box unless it is in that state already.
    void set_checked(const QString& control, bool checked = true);
    /// Picks an item of a combo box or a list.
    void choose(const QString& control, const QString& item);
    /// Walks down the active window's menu bar: `menu({"Narzędzia", "Kody dostępu"})`.
    void menu(const QStringList& path);
    /// Moves the mouse over the active window.
    void move_mouse();

    // Keyboard

    /// Types into whatever has the focus; '\n' is Enter and '\t' is Tab.
    void type(const QString& text);
    /// Goes to a field and types over what it holds; the focus stays there.
    void fill(const QString& control, const QString& text);
    /// Presses a key: `Qt::Key_Escape`, `Qt::CTRL | Qt::Key_Delete`.
    void press(QKeyCombination key);
    /// Gives a control the focus, as Tab would.
    void focus(const QString& control);

    // Windows

    /// The active window.
    QWidget& window();
    /// The active window's title.
    QString title();
    /// Whether a window of that objectName or title is shown.
    bool is_open(const QString& name);
    /// Fails unless the window of that objectName or title is the active one.
    void expect_window(const QString& name);
    /// Brings a window forward; fails when a modal dialog blocks it.
    void activate(const QString& name);
    /// Closes the active window from its title bar.
    void close_window();

    // Reading controls

    /// A visible control of the active window.
    QWidget& control(const QString& name);
    /// The same as its own class.
    template <class Widget>
    Widget& find(const QString& name)
    {
        auto* found = dynamic_cast<Widget*>(&control(name));
        if (!found)
            fail(name + " is a control of another class");
        return *found;
    }
    /// Whether the active window shows such a control or tab.
    bool is_visible(const QString& control);
    /// Whether a control or tab takes input.
    bool is_enabled(const QString& control);
    /// Whether a check box or option is ticked, or a tab is the chosen one.
    bool is_checked(const QString& control);
    /// What a field, label, button or combo box shows.
    QString text(const QString& control);
    /// The objectName of the control with the focus.
    QString focused();
    /// The colour that a control is painted in.
    QColor colour(const QString& control);
    /// The colour of a control's text.
    QColor text_colour(const QString& control);

    // Grids; an empty name means the only grid in sight

    /// All rows, up to a few thousand.
    GridTexts grid_rows(const QString& grid = {});
    /// One column of all rows; "Opis#2" is the second column of that header.
    QStringList grid_column(const QString& grid, const QString& header);
    /// The headers.
    QStringList grid_headers(const QString& grid = {});
    /// The current row; empty when there is none.
    QStringList current_row(const QString& grid = {});
    /// One cell of the current row.
    QString current_cell(const QString& grid, const QString& header);
    /// The look of a row, counted from 0, apart from the mark of the current row.
    ui::CellStyle row_style(const QString& grid, int row, int column = 0);
    /// The number of the first row that has a cell with this text.
    int row_with(const QString& grid, const QString& cell);
    /// Scrolls to a row, counted from 0, and clicks it.
    void click_row(const QString& grid, int row);
    /// The same with a double click.
    void double_click_row(const QString& grid, int row);
    /// The same with the right button.
    void right_click_row(const QString& grid, int row);
    /// Clicks one cell.
    void click_cell(const QString& grid, int row, const QString& header);
    /// Clicks a column's header.
    void click_header(const QString& grid, const QString& header);

    // Messages

    /// Whether a message waits for an answer.
    bool has_message();
    /// The waiting message, left open.
    SeenMessage message();
    /// Fails unless a message holding `text` waits; closes it.
    SeenMessage expect_message(const QString& text);
    /// Fails unless a message of that title waits; closes it.
    SeenMessage expect_message_titled(const QString& title);
    /// Fails unless a question holding `text`, or titled so, waits; clicks that button.
    SeenMessage answer(const QString& text, const QString& button);
    /// Answers "Tak".
    SeenMessage answer_yes(const QString& text) { return answer(text, "Tak"); }
    /// Answers "Nie".
    SeenMessage answer_no(const QString& text) { return answer(text, "Nie"); }
    /// The texts of all notices and wait lines so far, which come and go without waiting for anybody.
    QStringList notices();

    // Standard dialogs

    /// Answers the open file or folder dialog with a path.
    void choose_path(const QString& path);
    /// Cancels the open file, folder or print dialog.
    void cancel_dialog();
    /// Answers the print dialog with build/artifacts/`name`.pdf and returns the text of the printout.
    QString print_to_pdf(const QString& name);
    /// Answers the print dialog with a PDF at `path`, and fails unless it is written.
    void print_to_file(const QString& path);
    /// The same, and tells whether the PDF was written; a printout refused says why in a message.
    bool answer_print_dialog(const QString& path);

    // Time and pictures

    /// Lets time pass at once: the timers of the windows fire as they fall due. They never fire otherwise.
    void advance(std::chrono::milliseconds time);
    /// Lets the program run in real time until `done`, for an answer from another process or a server.
    void wait_until(const std::function<bool()>& done);
    /// How long one action may keep the program from its event loop before the process is ended as hung.
    void set_patience(std::chrono::seconds patience);
    /// Saves the active window as build/artifacts/`name`.png; fails when it would not fit a 1366x768 screen.
    void screenshot(const QString& name);

protected:
    /// Told of each stretch of time that `advance` lets pass, so that a fixture can move its clock along.
    virtual void time_passed(std::chrono::milliseconds) {}
    /// Ends the test, saying what was on the screen.
    [[noreturn]] void fail(const QString& what);

private:
    void adopt(QWidget* window);
    bool comes_true(const std::function<bool()>& condition, std::chrono::milliseconds patience);
    QWidget& window_without_message();
    Target target(const QString& name);
    Target usable_target(const QString& name);
    void click_at(QWidget& widget, QPoint point, Qt::MouseButton button, int clicks = 1);
    void send_key(int key, Qt::KeyboardModifiers modifiers, const QString& text, bool even_to_message = false);
    void click_grid(const QString& grid, int row, int column, Qt::MouseButton button, int clicks);
    int scroll_to_row(const QString& grid, int row);
    int column_index(const QString& grid, const QString& header);
    ui::GridView& grid_view(const QString& name);
    QWidget& dialog_of_class(const char* class_name);
    void dismiss_message();
    void click_target(const Target& target, Qt::MouseButton button, int clicks = 1);
    bool close_front_dialog();

    std::unique_ptr<Stage> stage_;
    std::vector<QPointer<QWidget>> owned_;
};

} // namespace qal::test
