#pragma once

#include <QWidget>

#include <optional>

namespace qal::test {

/// Something that a person can point at: a control, or a tab or menu item within one.
struct Target {
    QWidget* widget = nullptr;
    /// Where to click, in the widget's coordinates.
    QPoint point;
    bool enabled = true;
    bool checked = false;
};

/// A name such as "Opis#2" taken apart; `index` counts from 0.
struct NumberedName {
    explicit NumberedName(const QString& text);

    QString name;
    int index = 0;
};

/// The visible control of `window` with that objectName or, failing that, caption.
std::optional<Target> find_target(QWidget& window, const QString& name);
/// The field that a label captions; any other control stands for itself.
QWidget& field_of_label(QWidget& control);
/// What a control shows.
QString shown_text(const QWidget& control);
/// The window's title and the names of its visible controls, for the message of a failed test.
QString describe(QWidget& window);

} // namespace qal::test
