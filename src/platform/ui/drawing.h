#pragma once

#include "platform/ui/control.h"

#include <functional>
#include <optional>
#include <vector>

// A picture that the program composes of figures, such as a calendar or a chart:
//
//     ui::Drawing* days = ui::drawing("kalend_dni");
//     days->set_shapes({{.area = {0, 0, 120, 100}, .fill = colour::light_grey, .answer = 0},
//                       {.form = ui::Shape::Form::text, .area = {2, 2, 116, 20}, .text = "święto"}});
//     days->on_answer(ui::Gesture::click, [](int day) { pick(day); });

namespace qal::ui {

/// One figure of a drawing, in the drawing's pixels.
struct Shape {
    enum class Form { box, ellipse, text };
    Form form = Form::box;
    QRect area;
    QColor fill;    ///< none when invalid
    QColor border;  ///< none when invalid
    int radius = 0; ///< rounds a box's corners
    QString text;   ///< of a text, placed in `area` by `align`
    QColor ink = colour::black;
    int points = 0; ///< the text's size; 0 for the usual one
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    QString tip;     ///< lines separated by a carriage return or a line feed
    int answer = -1; ///< what a gesture on it tells; -1 makes it inert, and it hides what lies beneath it
};

/// The figures lie in their order, each later one over the earlier ones. The drawing is as large as its figures
/// reach, so it scrolls in a `scrolled` frame, and it changes only when it is given other figures. From the keyboard
/// the arrows move a frame from one answer's figure to the next, Enter clicks it and the menu key (or Shift+F10)
/// clicks it with the right button.
class Drawing : public Control<Drawing, QWidget> {
public:
    Drawing();

    void set_shapes(std::vector<Shape> shapes);
    const std::vector<Shape>& shapes() const { return shapes_; }

    /// The answer of the uppermost figure at the point; -1 when that one is inert or there is none.
    int answer_at(QPoint point) const;
    /// The tip of the uppermost figure at the point that has one.
    QString tip_at(QPoint point) const;
    /// The area of the first figure that gives this answer.
    std::optional<QRect> area_of(int answer) const;

    /// Puts the keyboard's frame on the first figure that gives this answer.
    void set_current(int answer);
    int current() const { return current_; }

    /// Handles a click, right click or double click on a figure that answers.
    Drawing* on_answer(Gesture gesture, std::function<void(int answer)> handler);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Where a figure can be hit: a text only where its letters stand.
    QRect hit_area(const Shape& shape) const;
    QFont font_of(const Shape& shape) const;
    void answer(Gesture gesture, QPoint point);
    void tell(Gesture gesture, int answer);
    /// The nearest answer's figure in the direction of an arrow key; -1 when there is none.
    int neighbour(int key) const;

    std::vector<Shape> shapes_;
    std::vector<std::pair<Gesture, std::function<void(int)>>> handlers_;
    int current_ = -1;
};
Drawing* drawing(const QString& name);

} // namespace qal::ui
