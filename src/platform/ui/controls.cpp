/*
 * Adapts Qt's widgets to chained setters and handlers, with one factory for each kind that names
 * the widget through `make` and applies its defaults. A value set by the program must not run a
 * handler, and this is kept in two ways. Check boxes, option groups and combos listen to signals
 * that Qt emits only for user actions, while lists and text boxes listen to signals that any
 * change emits, so their setters block signals meanwhile. A new setter has to keep to one of the
 * two.
 */
#include "platform/ui/controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTabBar>

#include <algorithm>

#include "platform/ui/window.h"

namespace qal::ui {

Label* Label::right_aligned()
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return this;
}

Label* Label::centred()
{
    setAlignment(Qt::AlignCenter);
    return this;
}

Label* Label::wrapped()
{
    setWordWrap(true);
    return this;
}

Label* label(const QString& name, const QString& text)
{
    auto* label = make<Label>(name);
    // Qt would otherwise guess the format and render a text that looks like HTML as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

Button* Button::compact()
{
    // Measures the present caption and font, so set those first. A caption 30 pixels wide gives
    // 44, one of 6 gives the minimum of 24.
    setFixedWidth(std::max(24, fontMetrics().horizontalAdvance(text()) + 14));
    return this;
}

void Button::keyPressEvent(QKeyEvent* event)
{
    // With autoDefault off, QPushButton would not react to Enter by itself. Space still goes to
    // the base class.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QPushButton::keyPressEvent(event);
    else if (!event->isAutoRepeat()) // an Enter held down to run through the fields must stop at a button
        click();
}

// The style's own mark is too faint to show where Enter will strike.
void Button::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().highlight(), 2));
    // The pen is 2 pixels wide and centred on its line, so the inset of 1 keeps the whole stroke
    // inside the button.
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 2, 2);
}

Button* button(const QString& name, const QString& caption, Handler on_click)
{
    auto* button = make<Button>(name, caption);
    // In a dialog an auto-default button would be pressed by an Enter typed in some other field.
    button->setAutoDefault(false);
    return on_click ? button->on_click(std::move(on_click)) : button;
}

CheckBox* check_box(const QString& name, const QString& caption, bool ticked)
{
    auto* box = make<CheckBox>(name, caption);
    box->set_value(ticked);
    return box;
}

OptionGroup::OptionGroup(const QStringList& captions, Qt::Orientation direction, int per_column)
{
    Items items;
    for (const QString& caption : captions) {
        auto* option = new QRadioButton(caption);
        // The id is the caption's position, which `value`, `option` and `set_value` all rely on.
        options_.addButton(option, static_cast<int>(items.size()));
        items.emplace_back(option);
    }
    if (direction == Qt::Vertical && per_column > 0) {
        // Row r holds the options r, r + per_column, r + 2 per_column ...
        std::vector<Items> rows(std::min<std::size_t>(per_column, items.size()));
        // Five options with a `per_column` of 2 give row 0 the options 0, 2, 4 and row 1 the
        // options 1, 3.
        for (std::size_t index = 0; index < items.size(); ++index)
            rows[index % per_column].push_back(items[index]);
        fill(this, table(rows), 0);
    } else {
        fill(this, direction == Qt::Vertical ? column(items) : row(items), 0);
    }
    set_value(0);
}

void OptionGroup::set_value(int index)
{
    // An exclusive group refuses to uncheck its chosen button. With that lifted, index 7 of three
    // options matches no button and leaves `value()` at -1.
    options_.setExclusive(false);
    for (QAbstractButton* button : options_.buttons())
        button->setChecked(button == option(index));
    options_.setExclusive(true);
}

void OptionGroup::focusInEvent(QFocusEvent* event)
{
    // With nothing chosen `value()` is -1, and the first option takes the focus.
    if (QAbstractButton* chosen = option(std::max(0, value())))
        chosen->setFocus(event->reason());
}

OptionGroup* option_group(const QString& name, const QStringList& captions, Qt::Orientation direction, int per_column)
{
    return make<OptionGroup>(name, captions, direction, per_column);
}

void Combo::set_items(const QStringList& items)
{
    // Read before `clear` wipes it. If C was chosen, the new items B, C select index 1, while B, D
    // select 0 because `findText` gives -1.
    const QString chosen = value();
    clear();
    addItems(items);
    setCurrentIndex(std::max(0, findText(chosen)));
}

Combo* combo(const QString& name, const QStringList& items)
{
    auto* combo = make<Combo>(name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->addItems(items);
    return combo;
}

QString List::value() const
{
    return currentItem() ? currentItem()->text() : QString();
}

void List::set_value(const QString& text)
{
    // Without a match the item is null and its row -1, so no item stays current; of equal texts
    // the first wins.
    set_index(QListWidget::row(findItems(text, Qt::MatchExactly).value(0)));
}

void List::set_index(int index)
{
    const QSignalBlocker silence(this);
    setCurrentRow(index);
}

void List::set_items(const QStringList& items)
{
    const QSignalBlocker silence(this);
    clear();
    addItems(items);
    setCurrentRow(0);
}

List* list(const QString& name, const QStringList& items)
{
    auto* list = make<List>(name);
    list->set_items(items);
    return list;
}

void TextBox::set_value(const QString& text)
{
    const QSignalBlocker silence(this);
    setPlainText(text);
}

TextBox* TextBox::lines_high(int count)
{
    // With a document margin of 4 and a frame of 1 this is 10; three lines of spacing 17 then make
    // 3 * 18 + 10 = 64 pixels. Choose the font before calling this.
    const int margins = 2 * (static_cast<int>(document()->documentMargin()) + frameWidth());
    setFixedHeight(count * (fontMetrics().lineSpacing() + 1) + margins);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return this;
}

TextBox* TextBox::fixed_pitch()
{
    // A new font that keeps only the size, so bold has to be set afterwards.
    setFont(QFont("Liberation Mono", font().pointSize()));
    setLineWrapMode(NoWrap);
    return this;
}

TextBox* text_view(const QString& name, const QString& text)
{
    // A mouse click still gives it the focus, so its text can be selected and copied.
    TextBox* box = text_box(name, text)->no_tab_stop();
    box->setReadOnly(true);
    return box;
}

TextBox* text_box(const QString& name, const QString& text)
{
    auto* box = make<TextBox>(name, text);
    box->setTabChangesFocus(true);
    return box;
}

PageFrame::PageFrame()
{
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    handle(this, &QTabWidget::currentChanged, [this] {
        // The signal also comes while pages are being added to a frame that is not yet on screen;
        // such changes are not announced here.
        if (isVisible())
            Page::announce_changes(window());
    });
}

PageFrame* PageFrame::add(const QString& caption, QWidget* page)
{
    if (page)
        addTab(page, caption);
    return this;
}

void PageFrame::select(const QString& caption)
{
    // The search runs on after a match, so of equal captions the last ends up in front.
    for (int index = 0; index < count(); ++index)
        if (tabText(index) == caption)
            setCurrentIndex(index);
}

PageFrame* page_frame(const QString& name)
{
    return make<PageFrame>(name);
}

QAction* Menu::add(const QString& caption, Handler handler)
{
    return addAction(caption, this, [handler = std::move(handler)] { guarded(handler); });
}

Menu* Menu::add_menu(const QString& caption)
{
    // `addMenu` does not take ownership; the parent given here destroys the sub-menu.
    auto* sub_menu = new Menu(caption, this);
    addMenu(sub_menu);
    return sub_menu;
}

void Menu::pop_up()
{
    // Since `popup` does not wait, the menu must outlive the calling function, which the owner
    // given to `menu` provides for.
    popup(QCursor::pos());
}

Menu* menu(QWidget* owner, const QString& name, const QString& caption)
{
    return make<Menu>(name, caption, owner);
}

} // namespace qal::ui
