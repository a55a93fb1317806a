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
    /// Replaces the box's text with that of a UTF-8 file, which is read piece by piece as the reader gets there,
    /// so that a long file is never held whole unless the reader asks for all of it.
    void show_file(const QString& path);

private:
    QString take(qsizetype least);
    QString take_from_file(qsizetype least);
    bool at_end() const;
    void append(qsizetype least);

    TextBox& box_;
    QString text_;
    qsizetype shown_ = 0; ///< in the text or, for a file, in its bytes
    QString path_;
    qint64 size_ = 0;
};

} // namespace qal::ui
