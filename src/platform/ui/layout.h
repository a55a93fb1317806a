#pragma once

#include <QString>

#include <vector>

class QLayout;
class QWidget;

namespace qal::ui {

/// One place in a layout: a control, a text (shown as a label), a nested layout or blank room.
/// A null control takes no room, so an empty slot needs no `if`. The tab order follows the order of the items.
struct Item {
    Item() = default;
    Item(QWidget* control) : widget(control) {}
    Item(QLayout* nested) : layout(nested) {}
    Item(const QString& text);
    Item(const char* text) : Item(QString(text)) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int pixels = 0;  ///< blank room
    int share = 0;   ///< its part of the spare room
    int columns = 1; ///< the columns that it spans in a table
};

using Items = std::vector<Item>;

/// Items side by side, packed to the left unless one of them grows.
Item row(const Items& items);
/// Items one below another, packed to the top unless one of them grows.
Item column(const Items& items);
/// Rows of items in aligned columns; `{}` leaves a cell empty.
Item table(const std::vector<Items>& rows);
/// Rows that begin with a caption: `form({{"Konto:", account_, pick_}, {"Kwota:", amount_}})`.
Item form(const std::vector<Items>& rows);
/// A captioned frame around its content.
QWidget* group(const QString& caption, const Item& content);
/// A frameless widget around its content, to hide or disable it as one.
QWidget* panel(const QString& name, const Item& content);
/// Its content with a scroll bar, for more than the screen holds; the focus brings each control into sight.
QWidget* scrolled(const QString& name, const Item& content);
/// Blank room that takes whatever is spare.
Item stretch();
/// Blank room of a fixed size.
Item space(int pixels = 12);
/// Lets an item take `share` parts of the spare room of its row or column.
Item grow(Item item, int share = 1);
/// Lets an item of a table span several columns.
Item span(Item item, int columns);
/// A thin horizontal line.
Item separator();

/// Makes `content` the layout of `host`, with a margin in pixels.
void fill(QWidget* host, const Item& content, int margin);

} // namespace qal::ui
