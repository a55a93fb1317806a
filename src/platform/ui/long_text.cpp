#include "platform/ui/long_text.h"

#include "platform/files/keyed_lines.h"

#include <QFileInfo>
#include <QScrollBar>

#include <limits>

namespace qal::ui {
namespace {

constexpr qsizetype piece = 50'000;
/// Everything that is left, however long.
constexpr qsizetype the_rest = std::numeric_limits<qsizetype>::max() / 2;

} // namespace

LongText::LongText(TextBox& box) : box_(box)
{
    box.setUndoRedoEnabled(false);
    const QScrollBar* bar = box.verticalScrollBar();
    // Queued, as the box is in the middle of a move when it tells of it.
    const auto scrolled = [this, bar] {
        if (bar->value() == bar->maximum())
            append(piece);
    };
    const auto moved = [this] {
        if (box_.textCursor().atEnd())
            append(the_rest);
    };
    connect(bar, &QScrollBar::valueChanged, this, scrolled, Qt::QueuedConnection);
    connect(&box, &QPlainTextEdit::cursorPositionChanged, this, moved, Qt::QueuedConnection);
    connect(&box, &QPlainTextEdit::selectionChanged, this, moved, Qt::QueuedConnection);
}

void LongText::show(QString text)
{
    text_ = std::move(text);
    path_.clear();
    shown_ = 0;
    box_.set_value(take(piece));
}

void LongText::show_file(const QString& path)
{
    text_.clear();
    path_ = path;
    size_ = QFileInfo(path).size();
    shown_ = 0;
    box_.set_value(take(piece));
}

/// Whole lines, so that a piece never ends between CR and LF.
QString LongText::take(qsizetype least)
{
    if (!path_.isEmpty())
        return take_from_file(least);
    const qsizetype line_end = text_.indexOf(u'\n', std::min(shown_ + least, text_.size()));
    const qsizetype start = std::exchange(shown_, line_end < 0 ? text_.size() : line_end + 1);
    return text_.mid(start, shown_ - start);
}

/// Whole lines too, which also keeps a piece from ending within a letter. A file that cannot be read any more
/// ends where it is.
QString LongText::take_from_file(qsizetype least)
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(shown_)) {
        shown_ = size_;
        return {};
    }
    QByteArray bytes = file.read(std::min<qint64>(least, size_ - shown_));
    if (shown_ + bytes.size() < size_ && !bytes.endsWith('\n'))
        bytes += file.readLine();
    const qsizetype start = std::exchange(shown_, bytes.isEmpty() ? size_ : shown_ + bytes.size());
    return start == 0 ? unmarked_utf8(bytes) : QString::fromUtf8(bytes);
}

bool LongText::at_end() const
{
    return shown_ == (path_.isEmpty() ? text_.size() : size_);
}

void LongText::append(qsizetype least)
{
    if (at_end())
        return;
    // The reader's cursor, if it stands at the end, moves on with it.
    QTextCursor end(box_.document());
    end.movePosition(QTextCursor::End);
    end.insertText(take(least));
    if (box_.textCursor().atEnd())
        box_.ensureCursorVisible();
}

} // namespace qal::ui
