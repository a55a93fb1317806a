// The keys, the mouse and the cell editor of GridView.

#include "platform/ui/application.h"
#include "platform/ui/grid_view.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace qal::ui {

namespace {

// Qt reports 120 for a usual notch of the wheel, which makes three rows.
constexpr int wheel_units_per_row = 40;

bool is_enter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool types_character(const QKeyEvent& event)
{
    return !event.text().isEmpty() && event.text().front().isPrint();
}

} // namespace

// The first branch that fits takes the key: typed-character handlers, then on_enter_, which
// thereby keeps Enter from opening the editor, then editing, then navigation. A key that none of
// them takes is ignored, so Qt offers it to the parent.
void GridView::keyPressEvent(QKeyEvent* event)
{
    guarded([&] {
        if (const auto handler = handler_of_typed(*event)) {
            handler();
        } else if (is_enter(*event) && on_enter_) {
            call_with_current(on_enter_);
        } else if (edit_column_ >= 0 && !empty() && (is_enter(*event) || event->key() == Qt::Key_F2)) {
            edit_cell(edit_column_);
        } else if (edit_column_ >= 0 && !empty() && types_character(*event)) {
            edit_cell(edit_column_);
            // edit_cell has selected the whole text, so the typed character replaces it.
            editor_->insert(event->text());
        } else if (!navigate(*event)) {
            event->ignore();
        }
    });
}

std::function<void()> GridView::handler_of_typed(const QKeyEvent& event) const
{
    for (const auto& [characters, handler] : on_typed_)
        if (types_character(event) && characters.contains(event.text()))
            return handler;
    return {};
}

bool GridView::navigate(const QKeyEvent& event)
{
    const auto step = [&](int rows) { move_by_user([&] { rows_.move_by(rows); }); };
    switch (event.key()) {
    case Qt::Key_Up:
        step(-1);
        break;
    case Qt::Key_Down:
        step(1);
        break;
    case Qt::Key_PageUp:
        step(-rows_.page());
        break;
    case Qt::Key_PageDown:
        step(rows_.page());
        break;
    case Qt::Key_Home:
        move_by_user([&] { rows_.load_first(); });
        break;
    case Qt::Key_End:
        move_by_user([&] { rows_.load_last(); });
        break;
    case Qt::Key_Left:
        step_sideways(-1);
        break;
    case Qt::Key_Right:
        step_sideways(1);
        break;
    default:
        return false;
    }
    return true;
}

void GridView::step_sideways(int direction)
{
    // Looks past columns that cannot be edited; when none is left in that direction, the arrow
    // scrolls the grid instead.
    for (int column = edit_column_ + direction; column >= 0 && column < std::ssize(columns_); column += direction) {
        if (editable(column)) {
            edit_column_ = column;
            reveal_column(column);
            viewport()->update();
            return;
        }
    }
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() + direction * bar->singleStep());
}

void GridView::move_by_user(const std::function<void()>& move, bool even_if_unmoved)
{
    // A copy to compare with after the move. on_change_ runs first; call_with_current then reads
    // the current row anew, so on_select_ gets the row that on_change_ may have moved to.
    const auto former = rows_.current();
    change_rows(move);
    const bool moved = rows_.current() && (!former || former->id != rows_.current()->id);
    if (const auto handler = on_change_; handler && moved)
        handler();
    if (moved || even_if_unmoved)
        call_with_current(on_select_);
}

void GridView::call_with_current(const RowHandler& handler)
{
    // Copies: the handler may reload the grid, or replace itself, while it still uses the row.
    if (const auto item = rows_.current(); item && handler)
        RowHandler{handler}(item->row.get());
}

int GridView::line_at(const QPoint& point)
{
    const int line = point.y() / row_height();
    return rows_.on_line(line) ? line : -1;
}

// Any button makes the row current, which lets contextMenuEvent work on the row that was
// right-clicked.
void GridView::mousePressEvent(QMouseEvent* event)
{
    const int line = line_at(event->position().toPoint());
    if (line < 0)
        return;
    // A click outside the editable cells leaves the edit column as it was.
    for (int column = 0; column < std::ssize(columns_); ++column)
        if (editable(column) && cell_rect(line, column).contains(event->position().toPoint()))
            edit_column_ = column;
    guarded([&] {
        move_by_user(
            [&] {
                rows_.select_line(line);
                rows_.move_by(0);
            },
            true);
    });
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::LeftButton || line_at(point) < 0)
        return;
    guarded([&] {
        // The press before has set the edit column if the cell is editable; a double click on any
        // other cell falls outside that column and opens nothing.
        if (on_double_click_)
            call_with_current(on_double_click_);
        else if (edit_column_ >= 0 && cell_rect(line_at(point), edit_column_).contains(point))
            edit_cell(edit_column_);
    });
}

void GridView::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu key acts on the current row wherever the pointer is; a right click must hit a row.
    if (event->reason() != QContextMenuEvent::Mouse || line_at(event->pos()) >= 0)
        guarded([&] { call_with_current(on_right_click_); });
}

void GridView::wheelEvent(QWheelEvent* event)
{
    if (std::abs(event->angleDelta().x()) > std::abs(event->angleDelta().y()))
        return QAbstractScrollArea::wheelEvent(event);
    // Keeps what is short of a row for the next event: three steps of -15 give 15, 30 and 45, so
    // the third scrolls one row and leaves 5.
    wheel_rest_ -= event->angleDelta().y();
    const int rows = wheel_rest_ / wheel_units_per_row;
    wheel_rest_ %= wheel_units_per_row;
    if (!editing_)
        guarded([&] { change_rows([&] { rows_.scroll_by(rows); }); });
}

bool GridView::editable(int column) const
{
    return column >= 0 && column < std::ssize(columns_) && columns_[column].edit;
}

void GridView::edit_cell(int column)
{
    if (empty() || !editable(column))
        return;
    if (!editor_) {
        editor_ = new QLineEdit(viewport());
        editor_->setObjectName(objectName() + "_editor");
        editor_->installEventFilter(this);
    }
    // Any shift of rows or columns must be over before cell_rect is asked where the editor goes.
    change_rows([&] { rows_.move_by(0); });
    edit_column_ = column;
    reveal_column(column);
    editor_->setMaxLength(columns_[column].edit_length);
    editor_->setText(current_texts().value(column).trimmed());
    editor_->selectAll();
    editor_->setGeometry(cell_rect(current_line(), column));
    editor_->show();
    editor_->setFocus();
    editing_ = true;
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != editor_ || !editing_)
        return QAbstractScrollArea::eventFilter(watched, event);

    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window or a popup leaves the editor open. Any other loss of focus closes it,
        // even if the handler refused the text, which is then lost.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            guarded([&] { commit_edit(); });
            close_editor();
        }
    } else if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        const bool vertical = key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
        if (key.key() == Qt::Key_Escape) {
            close_editor();
            return true;
        }
        if (is_enter(key) || key.key() == Qt::Key_Tab || vertical) {
            guarded([&] {
                if (!commit_edit())
                    return;
                // Enter and Tab need a further editable column, since step_sideways would scroll
                // the grid without one.
                if (vertical)
                    navigate(key);
                else if (std::any_of(columns_.begin() + edit_column_ + 1, columns_.end(),
                                     [](const GridColumn& column) { return bool(column.edit); }))
                    step_sideways(1);
            });
            return true;
        }
    }
    return false;
}

bool GridView::commit_edit()
{
    // A message of the handler takes the focus from the editor, which must not start a second commit.
    editing_ = false;
    // Both are copies, so they outlive a handler that replaces the rows or the columns. Without a
    // current row nothing is written and the commit counts as done.
    const auto item = rows_.current();
    const auto edit = columns_[edit_column_].edit;
    if (item && !edit(item->row.get(), editor_->text())) {
        // After a refusal the editing goes on, unless the editor has been hidden in the meantime.
        editing_ = editor_->isVisible();
        return false;
    }
    refresh();
    return true;
}

void GridView::close_editor()
{
    // Cleared first, or the loss of focus below would reach eventFilter as a commit.
    editing_ = false;
    if (!editor_ || editor_->isHidden())
        return;
    // Hands the focus to the grid before hiding, as Qt would otherwise pass it to some other
    // widget; if the user has already gone elsewhere, it stays there.
    if (editor_->hasFocus())
        setFocus();
    editor_->hide();
}

} // namespace qal::ui
