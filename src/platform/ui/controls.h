#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "platform/ui/control.h"
#include "platform/ui/layout.h"

// The first argument of each factory is the control's objectName. `set_value` never runs a handler.
namespace qal::ui {

class Page;

/// Plain text; `setText` changes it.
class Label : public Control<Label, QLabel> {
public:
    /// Aligns the text to the right, as amounts stand.
    Label* right_aligned();
    /// Centres the text.
    Label* centred();
    /// Breaks long lines.
    Label* wrapped();
    /// Handles a click.
    Label* on_click(Handler handler) { return handle(Gesture::click, std::move(handler)); }
};
Label* label(const QString& name, const QString& text = {});

/// A push button; Enter and Space press it while it has the focus.
class Button : public Control<Button, QPushButton> {
public:
    using Control::Control;
    /// Handles a press.
    Button* on_click(Handler handler) { return handle(this, &QPushButton::clicked, std::move(handler)); }
    /// Makes the button no wider than its caption, for "?" and the like.
    Button* compact();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
Button* button(const QString& name, const QString& caption, Handler on_click = {});

/// A tick box.
class CheckBox : public Control<CheckBox, QCheckBox> {
public:
    using Control::Control;
    bool value() const { return isChecked(); }
    void set_value(bool ticked) { setChecked(ticked); }
    /// Handles the user ticking or clearing the box.
    CheckBox* on_change(Handler handler) { return handle(this, &QCheckBox::clicked, std::move(handler)); }
};
CheckBox* check_box(const QString& name, const QString& caption, bool ticked = false);

/// Radio buttons of which one is chosen, at first the first; options count from 0.
class OptionGroup : public Control<OptionGroup, QWidget> {
public:
    /// Vertical options with `per_column` above 0 run down in columns of that many.
    OptionGroup(const QStringList& captions, Qt::Orientation direction, int per_column = 0);
    int value() const { return options_.checkedId(); }
    /// Chooses an option; an index that names none clears the choice.
    void set_value(int index);
    /// One radio button, to change its caption or disable it.
    QAbstractButton* option(int index) const { return options_.button(index); }
    /// Handles the user choosing an option.
    OptionGroup* on_change(Handler handler) { return handle(&options_, &QButtonGroup::idClicked, std::move(handler)); }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QButtonGroup options_;
};
OptionGroup* option_group(const QString& name, const QStringList& captions, Qt::Orientation direction = Qt::Vertical,
                          int per_column = 0);

/// A drop-down list; `currentIndex` and `setCurrentIndex` address it by position.
class Combo : public Control<Combo, QComboBox> {
public:
    QString value() const { return currentText(); }
    /// Chooses the item with that text, or none when there is no such item.
    void set_value(const QString& text) { setCurrentIndex(findText(text)); }
    /// Replaces the items, keeping the choice when it is still among them and else taking the first.
    void set_items(const QStringList& items);
    /// Handles the user choosing an item.
    Combo* on_change(Handler handler) { return handle(this, &QComboBox::activated, std::move(handler)); }
};
Combo* combo(const QString& name, const QStringList& items = {});

/// A list of texts with one current item; `currentRow` gives its position, -1 for none.
class List : public Control<List, QListWidget> {
public:
    /// The current item's text, empty for none.
    QString value() const;
    /// Makes the item with that text current.
    void set_value(const QString& text);
    /// Makes the item at that position current.
    void set_index(int index);
    /// Replaces the items; the first becomes current.
    void set_items(const QStringList& items);
    /// Handles the user moving to another item.
    List* on_change(Handler handler) { return handle(this, &QListWidget::currentRowChanged, std::move(handler)); }
};
List* list(const QString& name, const QStringList& items = {});

/// Several lines of plain text.
class TextBox : public Control<TextBox, QPlainTextEdit> {
public:
    using Control::Control;
    QString value() const { return toPlainText(); }
    void set_value(const QString& text);
    /// Makes the box exactly `count` lines high; otherwise it grows with the window.
    TextBox* lines_high(int count);
    /// Uses a fixed-pitch font without wrapping, for text in columns.
    TextBox* fixed_pitch();
    /// Handles each edit by the user.
    TextBox* on_typed(Handler handler) { return handle(this, &QPlainTextEdit::textChanged, std::move(handler)); }
};
/// A text box to read; Tab passes it by.
TextBox* text_view(const QString& name, const QString& text = {});
/// A text box to type in.
TextBox* text_box(const QString& name, const QString& text = {});

/// Tabbed pages, told through `Page::activated` and `deactivated`. Ctrl+Tab turns them.
class PageFrame : public Control<PageFrame, QTabWidget> {
public:
    PageFrame();
    /// Appends a page; a null page (an empty slot) adds nothing.
    PageFrame* add(const QString& caption, QWidget* page);
    /// Brings the page with that caption to the front, if there is one.
    void select(const QString& caption);
};
PageFrame* page_frame(const QString& name);

/// A pop-up menu, or a menu of a QMenuBar; "&" marks an access letter.
class Menu : public QMenu {
public:
    using QMenu::QMenu;
    /// Appends an item.
    QAction* add(const QString& caption, Handler handler);
    /// Appends a sub-menu.
    Menu* add_menu(const QString& caption);
    /// Shows the menu at the mouse pointer and returns at once.
    void pop_up();
};
Menu* menu(QWidget* owner, const QString& name, const QString& caption = {});

} // namespace qal::ui
