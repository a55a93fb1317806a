/*
 * Builds Qt layouts from lists of items. A row or column goes through line_up, a table places its
 * items cell by cell, and a form first reshapes its rows into two cells and passes them to table.
 * Widgets with content of their own get it through fill, which wraps it in a column. Results have
 * no parent until they are placed in a host or an outer layout, which then owns them.
 */
#include "platform/ui/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>

#include "platform/ui/controls.h"

namespace qal::ui {
namespace {

constexpr int gap = 5;

/// Keeps a layout's items together at its top left, where Qt would spread them over the spare room.
template <class Layout>
class Packed : public Layout {
public:
    explicit Packed(Qt::Orientations directions) : directions_(directions) { this->setSpacing(gap); }

    // Items of a fixed size would otherwise cap the layout, and with it the outer layout that
    // hands out the room.
    QSize maximumSize() const override { return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX}; }

    void setGeometry(const QRect& room) override
    {
        // A direction in which some item expands keeps the full room. With 500 pixels of width and
        // a hint of 200, a row without such an item uses 200 and leaves 300 blank.
        const Qt::Orientations packed = directions_ & ~this->expandingDirections();
        QRect used = room;
        if (packed & Qt::Horizontal)
            used.setWidth(std::min(room.width(), this->sizeHint().width()));
        // The height comes second, since that of wrapped text depends on the width just settled.
        if (packed & Qt::Vertical)
            used.setHeight(std::min(room.height(), this->hasHeightForWidth() ? this->heightForWidth(used.width())
                                                                             : this->sizeHint().height()));
        Layout::setGeometry(used);
    }

private:
    Qt::Orientations directions_;
};

// A null control with no share or pixels matches no branch and adds nothing. The share is tested
// before the pixels, so growing a fixed space makes it a stretch.
Item line_up(QBoxLayout* box, const Items& items)
{
    for (const Item& item : items) {
        if (item.widget)
            box->addWidget(item.widget, item.share);
        else if (item.layout)
            box->addLayout(item.layout, item.share);
        else if (item.share > 0)
            box->addStretch(item.share);
        else if (item.pixels > 0)
            box->addSpacing(item.pixels);
    }
    return box;
}

} // namespace

Item::Item(const QString& text) : widget(label({}, text)) {}

Item row(const Items& items)
{
    return line_up(new Packed<QHBoxLayout>(Qt::Horizontal), items);
}

Item column(const Items& items)
{
    return line_up(new Packed<QVBoxLayout>(Qt::Vertical), items);
}

Item table(const std::vector<Items>& rows)
{
    auto* cells = new Packed<QGridLayout>(Qt::Horizontal | Qt::Vertical);
    int y = 0;
    for (const Items& items : rows) {
        int x = 0;
        for (const Item& item : items) {
            if (item.widget)
                cells->addWidget(item.widget, y, x, 1, item.columns);
            else if (item.layout)
                cells->addLayout(item.layout, y, x, 1, item.columns);
            else if (item.pixels > 0)
                cells->addItem(new QSpacerItem(item.pixels, item.pixels), y, x);
            if (item.share > 0)
                cells->setColumnStretch(x, item.share);
            // Even an empty item moves on by its columns: after an item spanning two from column
            // 0, the next one stands in column 2.
            x += item.columns;
        }
        ++y;
    }
    return cells;
}

Item form(const std::vector<Items>& rows)
{
    // A caption followed by two controls becomes the caption and one nested row of both, so only
    // captions align between rows. A lone item spans both columns.
    std::vector<Items> pairs;
    for (const Items& items : rows)
        pairs.push_back(items.size() < 2 ? Items{span(row(items), 2)}
                                         : Items{items.front(), row(Items(items.begin() + 1, items.end()))});
    return table(pairs);
}

QWidget* group(const QString& caption, const Item& content)
{
    auto* box = new QGroupBox(caption);
    fill(box, content, 6);
    return box;
}

QWidget* panel(const QString& name, const Item& content)
{
    auto* host = new QWidget;
    host->setObjectName(name);
    fill(host, content, 0);
    return host;
}

QWidget* scrolled(const QString& name, const Item& content)
{
    auto* area = new QScrollArea;
    area->setObjectName(name);
    area->setWidget(panel(name + "_tresc", content));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

Item stretch()
{
    return grow({});
}

Item space(int pixels)
{
    Item item;
    item.pixels = pixels;
    return item;
}

Item grow(Item item, int share)
{
    item.share = share;
    return item;
}

Item span(Item item, int columns)
{
    item.columns = columns;
    return item;
}

Item separator()
{
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

void fill(QWidget* host, const Item& content, int margin)
{
    // The host must not have a layout yet, as Qt keeps the first one it was given.
    QLayout* layout = column({content}).layout;
    layout->setContentsMargins(margin, margin, margin, margin);
    host->setLayout(layout);
}

} // namespace qal::ui
