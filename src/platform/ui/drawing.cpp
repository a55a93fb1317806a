/*
 * Paints a list of figures and turns mouse, key and tool tip events on them into the figures'
 * answers or tips. Painting walks the list forwards and hit testing backwards, so what was painted
 * last is hit first. The mouse finds an answer by its position and the keys use `current_`, but
 * both end in `tell`, which runs the handlers of that gesture. Call `set_shapes` before
 * `set_current`, which looks the answer up among the figures.
 */
#include "platform/ui/drawing.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>

#include <algorithm>
#include <ranges>

namespace qal::ui {

Drawing::Drawing()
{
    // The figures need not cover the whole widget, so Qt has to paint the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Right presses then reach `mousePressEvent`, and no parent shows a context menu for them.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::StrongFocus);
}

void Drawing::set_shapes(std::vector<Shape> shapes)
{
    shapes_ = std::move(shapes);
    QRect reach;
    for (const Shape& shape : shapes_)
        reach |= shape.area;
    // `right()` is the last pixel inside: an area from 0 with width 120 has 119, which gives a
    // width of 121. Without figures the size is 1 by 1.
    setFixedSize(std::max(reach.right() + 2, 1), std::max(reach.bottom() + 2, 1));
    update();
}

// Painting and `hit_area` both take the font from here, so that a text is hit where it is drawn.
QFont Drawing::font_of(const Shape& shape) const
{
    QFont font = this->font();
    if (shape.points > 0)
        font.setPointSize(shape.points);
    font.setBold(shape.bold);
    return font;
}

QRect Drawing::hit_area(const Shape& shape) const
{
    if (shape.form != Shape::Form::text)
        return shape.area;
    // A text whose letters take 40 pixels of a 116 pixel area answers only on those 40; beside
    // them the figure beneath is hit. The intersection cuts off what would run out of the area.
    return QFontMetrics(font_of(shape)).boundingRect(shape.area, int(shape.align), shape.text) & shape.area;
}

int Drawing::answer_at(QPoint point) const
{
    for (const Shape& shape : std::views::reverse(shapes_))
        if (hit_area(shape).contains(point))
            return shape.answer;
    return -1;
}

QString Drawing::tip_at(QPoint point) const
{
    // Unlike `answer_at`, this looks through figures that have nothing to say, so a caption
    // without a tip leaves the tip of the box under it visible.
    for (const Shape& shape : std::views::reverse(shapes_))
        if (!shape.tip.isEmpty() && hit_area(shape).contains(point))
            return shape.tip;
    return {};
}

std::optional<QRect> Drawing::area_of(int answer) const
{
    const auto found = std::ranges::find(shapes_, answer, &Shape::answer);
    return found == shapes_.end() ? std::nullopt : std::optional(found->area);
}

Drawing* Drawing::on_answer(Gesture gesture, std::function<void(int)> handler)
{
    // Handlers add up; those of the same gesture run in the order they were added.
    handlers_.emplace_back(gesture, std::move(handler));
    return this;
}

void Drawing::set_current(int answer)
{
    current_ = area_of(answer) ? answer : -1;
    update();
    if (const auto area = area_of(current_))
        for (QWidget* outer = parentWidget(); outer; outer = outer->parentWidget())
            if (auto* frame = qobject_cast<QScrollArea*>(outer)) {
                // `ensureVisible` counts in the coordinates of the scrolled widget, which may be
                // an outer parent of the drawing.
                const QPoint centre = mapTo(frame->widget(), area->center());
                // Half the size plus 20 around the centre: a figure of 120 by 100 asks for 80 and
                // 70 pixels, so all of it shows with a strip of 20 if the frame has room.
                frame->ensureVisible(centre.x(), centre.y(), area->width() / 2 + 20, area->height() / 2 + 20);
                break;
            }
}

void Drawing::answer(Gesture gesture, QPoint point)
{
    if (const int found = answer_at(point); found >= 0)
        tell(gesture, found);
}

void Drawing::tell(Gesture gesture, int answer)
{
    // A handler may close the window and so destroy the drawing.
    const auto handlers = handlers_;
    for (const auto& [kind, handler] : handlers)
        if (kind == gesture)
            handler(answer);
}

int Drawing::neighbour(int key) const
{
    const auto from = area_of(current_);
    if (!from)
        return -1;
    const QPoint here = from->center();
    std::optional<std::pair<int, int>> best; // the distance across the arrow's way, then along it
    int found = -1;
    std::vector<int> seen;
    for (const Shape& shape : shapes_) {
        // Only the first figure of each answer counts, the same one that `area_of` finds and the
        // frame is drawn on.
        if (shape.answer < 0 || shape.answer == current_ || std::ranges::find(seen, shape.answer) != seen.end())
            continue;
        seen.push_back(shape.answer);
        const QPoint there = shape.area.center();
        const int along = key == Qt::Key_Left    ? here.x() - there.x()
                          : key == Qt::Key_Right ? there.x() - here.x()
                          : key == Qt::Key_Up    ? here.y() - there.y()
                                                 : there.y() - here.y();
        const int across = key == Qt::Key_Left || key == Qt::Key_Right ? std::abs(there.y() - here.y())
                                                                       : std::abs(there.x() - here.x());
        // Figures behind the current one, or level with it, do not lie in the arrow's direction.
        if (along <= 0)
            continue;
        // Left and right keep to the row, up and down go to the nearest row and then the nearest column.
        const std::pair distance =
            key == Qt::Key_Left || key == Qt::Key_Right ? std::pair(across, along) : std::pair(along, across);
        // Pairs compare by their first number, then by the second. From (50, 50) Right prefers
        // (150, 60), as (10, 100), to (100, 90), as (40, 50); Down prefers (90, 100), as (50, 40),
        // to (50, 150), as (100, 0). On a tie the earlier figure stays.
        if (!best || distance < *best) {
            best = distance;
            found = shape.answer;
        }
    }
    return found;
}

void Drawing::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        // The first arrow key, whichever it is, only puts the frame on the first figure that
        // answers.
        if (current_ < 0) {
            const auto first = std::ranges::find_if(shapes_, [](const Shape& shape) { return shape.answer >= 0; });
            set_current(first == shapes_.end() ? -1 : first->answer);
        } else if (const int next = neighbour(key); next >= 0) {
            set_current(next);
        }
        // The arrows count as handled even when nothing lies that way, so a surrounding scroll
        // area does not get them.
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current_ >= 0)
        return tell(Gesture::click, current_);
    if ((key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) && current_ >= 0)
        return tell(Gesture::right_click, current_);
    // Enter and the menu keys also come here while no answer is current, and the base class leaves
    // them to the parent.
    QWidget::keyPressEvent(event);
}

void Drawing::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Straight edges stay sharp without smoothing; it is switched on just for ellipses and rounded
    // corners.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Shape& shape : shapes_) {
        if (!shape.area.intersects(event->rect()))
            continue;
        if (shape.form == Shape::Form::text) {
            painter.setFont(font_of(shape));
            painter.setPen(shape.ink);
            painter.drawText(shape.area, int(shape.align), shape.text);
            continue;
        }
        painter.setPen(shape.border.isValid() ? QPen(shape.border) : QPen(Qt::NoPen));
        painter.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
        // The pen of a border runs on the area's last pixels, inside it.
        const QRect area = shape.border.isValid() ? shape.area.adjusted(0, 0, -1, -1) : shape.area;
        if (shape.form == Shape::Form::ellipse) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawEllipse(area);
            painter.setRenderHint(QPainter::Antialiasing, false);
        } else if (shape.radius > 0) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawRoundedRect(area, shape.radius, shape.radius);
            painter.setRenderHint(QPainter::Antialiasing, false);
        } else {
            painter.drawRect(area);
        }
    }
    // Drawn after the figures so that none covers it; the inset keeps the 2 pixel pen within the
    // area.
    if (const auto area = area_of(current_); area && hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().highlight(), 2, Qt::DashLine));
        painter.drawRect(area->adjusted(1, 1, -1, -1));
    }
}

void Drawing::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        answer(Gesture::click, event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        answer(Gesture::right_click, event->position().toPoint());
}

// Qt sends the first press as an ordinary one, so a double click tells `click` and then
// `double_click`. The base class is not called, as it would treat the second press as another
// click.
void Drawing::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        answer(Gesture::double_click, event->position().toPoint());
}

bool Drawing::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QString tip = tip_at(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            // An ignored tool tip event goes on to the parent, which may show a tip of its own.
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip.replace(u'\r', u'\n').trimmed(), this);
        }
        return true;
    }
    return QWidget::event(event);
}

Drawing* drawing(const QString& name)
{
    return make<Drawing>(name);
}

} // namespace qal::ui
