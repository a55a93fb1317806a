#pragma once

#include "platform/ui/grid_rows.h"

#include <QAbstractScrollArea>

class QHeaderView;
class QLineEdit;
class QStandardItemModel;

namespace qal::ui {

/// Where a column's texts stand.
enum class Align { left, centre, right };

/// A column as the core sees it; its functions take a row of the grid's own type.
struct GridColumn {
    QString header;
    int width = 80;
    Align align = Align::left;
    std::function<QString(const void*)> text;
    std::function<CellStyle(const void*)> style = {};
    CellStyle header_style = {};
    std::function<void()> on_header = {};
    /// Takes the text typed into a cell; false keeps the editor open. Without it the column is read-only.
    std::function<bool(const void*, const QString&)> edit = {};
    int edit_length = 0;
};

/// Everything of a `Grid` that does not depend on the type of its rows: painting, scrolling, keys and the mouse.
class GridView : public QAbstractScrollArea {
public:
    explicit GridView(const QString& name, QWidget* parent = nullptr);
    ~GridView() override;

    /// Reads the rows again and keeps the place; when the current row has gone, the next one takes over.
    void refresh();
    /// Asks for the colours again, after a change of something that they depend on.
    void restyle();
    /// Makes the first row current.
    void go_first();
    /// Makes the last row current.
    void go_last();
    /// Moves the current row down, or up for a negative number, stopping at either end.
    void move_by(int rows);
    /// Whether there is no row, and so no current one.
    bool empty() const { return !rows_.current(); }

    /// Sets the colour of the empty area and of rows without one of their own.
    void set_background(const QColor& colour);
    /// Leaves out the row of headers.
    void hide_header();
    /// Fits the columns to the texts on the screen.
    void fit_columns();
    /// Opens the editor on that column of the current row.
    void edit_cell(int column);

    /// The headers, from the left.
    QStringList headers() const;
    /// The texts of the rows from the first on, at most `limit` of them.
    std::vector<QStringList> texts(int limit) const;
    /// The texts of the current row; empty when there is none.
    QStringList current_texts() const;
    /// The texts on a line of the screen; empty below the last row.
    QStringList texts_on_line(int line);
    /// The look of a cell on a line of the screen.
    CellStyle style_on_line(int line, int column);
    /// The line of the screen that shows the current row, or -1.
    int current_line() const { return rows_.current_line(); }
    /// A cell's place in the viewport.
    QRect cell_rect(int line, int column) const;
    /// Scrolls sideways until the column shows.
    void reveal_column(int column);
    /// The row of headers.
    QHeaderView* header() const { return header_; }

    QSize sizeHint() const override;

protected:
    using RowHandler = std::function<void(const void*)>;

    void set_grid_columns(std::vector<GridColumn> columns);
    /// Shows another source, on the row at `anchor` or, without one, on the first.
    void set_source(std::shared_ptr<const GridSource> source, std::optional<GridItem> anchor);
    void go_to_item(const GridItem& item);
    const std::optional<GridItem>& current_item() const { return rows_.current(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent*) override { viewport()->update(); }
    void focusOutEvent(QFocusEvent*) override { viewport()->update(); }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    std::function<CellStyle(const void*)> row_style_;
    std::vector<std::pair<QString, std::function<void()>>> on_typed_;
    std::function<void()> on_change_;
    RowHandler on_select_;
    RowHandler on_enter_;
    RowHandler on_double_click_;
    RowHandler on_right_click_;

private:
    void change_rows(const std::function<void()>& change);
    void change_current(const std::function<void()>& change);
    void move_by_user(const std::function<void()>& move, bool even_if_unmoved = false);
    void call_with_current(const RowHandler& handler);
    void prepare_screen();
    QStringList texts_of(const GridItem& item) const;
    std::vector<CellStyle> styles_of(const GridItem& item) const;
    void lay_out();
    void update_scroll_bars();
    void follow_scroll_bar(int value);
    void paint_line(QPainter& painter, int line, const GridRows::Entry& entry);
    int row_height() const;
    int line_at(const QPoint& point);
    std::function<void()> handler_of_typed(const QKeyEvent& event) const;
    bool navigate(const QKeyEvent& event);
    void step_sideways(int direction);
    bool editable(int column) const;
    bool commit_edit();
    void close_editor();

    GridRows rows_;
    std::vector<GridColumn> columns_;
    QStandardItemModel* header_model_;
    QHeaderView* header_;
    QLineEdit* editor_ = nullptr;
    QColor background_ = Qt::white;
    /// The editable column that typing goes to; -1 in a read-only grid.
    int edit_column_ = -1;
    int scroll_value_ = 0;
    int wheel_rest_ = 0;
    bool editing_ = false;
};

} // namespace qal::ui
