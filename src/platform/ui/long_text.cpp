#include "platform/ui/long_text.h"

#include <QScrollBar>

namespace qal::ui {
namespace {

constexpr qsizetype piece = 200'000;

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
            append(text_.size());
    };
    connect(bar, &QScrollBar::valueChanged, this, scrolled, Qt::QueuedConnection);
    connect(&box, &QPlainTextEdit::cursorPositionChanged, this, moved, Qt::QueuedConnection);
    connect(&box, &QPlainTextEdit::selectionChanged, this, moved, Qt::QueuedConnection);
}

void LongText::show(QString text)
{
    text_ = std::move(text);
    shown_ = 0;
    box_.set_value(take(piece));
}

/// Whole lines, so that a piece never ends between CR and LF.
QString LongText::take(qsizetype least)
{
    const qsizetype line_end = text_.indexOf(u'\n', shown_ + least);
    const qsizetype start = std::exchange(shown_, line_end < 0 ? text_.size() : line_end + 1);
    return text_.mid(start, shown_ - start);
}

void LongText::append(qsizetype least)
{
    if (shown_ == text_.size())
        return;
    // The reader's cursor, if it stands at the end, moves on with it.
    QTextCursor end(box_.document());
    end.movePosition(QTextCursor::End);
    end.insertText(take(least));
    if (box_.textCursor().atEnd())
        box_.ensureCursorVisible();
}

} // namespace qal::ui
