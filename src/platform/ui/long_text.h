#pragma once

#include "platform/ui/controls.h"

namespace qal::ui {

/// Feeds a read-only text box as far as its reader gets: laying out tens of megabytes at once takes many seconds.
/// Scrolling to the end brings the next piece; going there with the cursor, as selecting all does, brings the rest.
class LongText : private QObject {
public:
    explicit LongText(TextBox& box);

    /// Replaces the box's text.
    void show(QString text);

private:
    QString take(qsizetype least);
    void append(qsizetype least);

    TextBox& box_;
    QString text_;
    qsizetype shown_ = 0;
};

} // namespace qal::ui
