// What the driver does with grids.

#include "platform/ui/grid_view.h"
#include "support/ui/driver.h"
#include "support/ui/targets.h"

#include <QHeaderView>
#include <QScrollBar>

namespace qal::test {

namespace {

// `grid_column` and `row_with` read through `grid_rows`, so this limit holds for them too.
constexpr int most_rows = 5000;

QStringList trimmed(QStringList cells)
{
    for (QString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

} // namespace

ui::GridView& Driver::grid_view(const QString& name)
{
    if (!name.isEmpty())
        return find<ui::GridView>(name);
    QWidget& owner = window_without_message();
    std::vector<ui::GridView*> grids;
    // The search goes through all descendants, which takes in grids on hidden pages and in windows
    // that are children of this one; the conditions leave those out.
    for (QWidget* child : owner.findChildren<QWidget*>())
        if (auto* grid = dynamic_cast<ui::GridView*>(child); grid && grid->isVisible() && grid->window() == &owner)
            grids.push_back(grid);
    if (grids.size() != 1)
        fail(QString("%1 grids are in sight, not one").arg(grids.size()));
    return *grids.front();
}

// Headers are compared whole. Each pass searches on from just behind the last match: with Kod,
// Opis, Opis, the name "Opis#2" first finds column 1, then starts at 2 and finds column 2.
int Driver::column_index(const QString& grid, const QString& header)
{
    const NumberedName wanted(header);
    const QStringList headers = grid_headers(grid);
    qsizetype column = -1;
    for (int match = 0; match <= wanted.index; ++match) {
        column = headers.indexOf(wanted.name, column + 1);
        if (column < 0)
            fail("no column \"" + header + "\" among " + headers.join(" | "));
    }
    return static_cast<int>(column);
}

GridTexts Driver::grid_rows(const QString& grid)
{
    GridTexts rows = grid_view(grid).texts(most_rows);
    for (QStringList& row : rows)
        row = trimmed(row);
    return rows;
}

QStringList Driver::grid_column(const QString& grid, const QString& header)
{
    const int column = column_index(grid, header);
    QStringList cells;
    // Every row must have a cell in that column, since the index is not checked here.
    for (const QStringList& row : grid_rows(grid))
        cells << row[column];
    return cells;
}

QStringList Driver::grid_headers(const QString& grid)
{
    return grid_view(grid).headers();
}

QStringList Driver::current_row(const QString& grid)
{
    return trimmed(grid_view(grid).current_texts());
}

QString Driver::current_cell(const QString& grid, const QString& header)
{
    // `value` gives an empty text when there is no current row, where an index would be out of
    // range.
    return current_row(grid).value(column_index(grid, header));
}

ui::CellStyle Driver::row_style(const QString& grid, int row, int column)
{
    return grid_view(grid).style_on_line(scroll_to_row(grid, row), column);
}

int Driver::row_with(const QString& grid, const QString& cell)
{
    const GridTexts rows = grid_rows(grid);
    // Matches a whole cell, already trimmed, in any column; a part of its text is not enough.
    const auto found = std::ranges::find_if(rows, [&](const QStringList& row) { return row.contains(cell); });
    if (found == rows.end())
        fail("no row shows \"" + cell + '"');
    return static_cast<int>(found - rows.begin());
}

int Driver::scroll_to_row(const QString& grid, int row)
{
    ui::GridView& view = grid_view(grid);
    QScrollBar& bar = *view.verticalScrollBar();
    int line = row;
    run([&] {
        // From the top, line and row are the same number, wherever the grid stood before.
        bar.triggerAction(QScrollBar::SliderToMinimum);
        // At the end of the bar the line stops shrinking, as the rows no longer move under it.
        for (; line >= bar.pageStep() && bar.value() < bar.maximum(); --line)
            bar.triggerAction(QScrollBar::SliderSingleStepAdd);
    });
    if (view.texts_on_line(line).isEmpty())
        fail(QString("the grid has no row %1").arg(row));
    return line;
}

void Driver::click_grid(const QString& grid, int row, int column, Qt::MouseButton button, int clicks)
{
    ui::GridView& view = grid_view(grid);
    if (!view.isEnabled())
        fail("the grid is disabled");
    // Both scrolls come before the cell is measured, because each can move it.
    const int line = scroll_to_row(grid, row);
    run([&] { view.reveal_column(column); });
    // Only the part in sight is aimed at. A cell from 300 to 900 in a viewport 500 wide is cut to
    // 300-499 and clicked near 400, not at 600, which lies outside.
    const QRect cell = view.cell_rect(line, column) & view.viewport()->rect();
    click_at(*view.viewport(), cell.center(), button, clicks);
}

void Driver::click_row(const QString& grid, int row)
{
    // A row is clicked in its first column, here and in the two methods below.
    click_grid(grid, row, 0, Qt::LeftButton, 1);
}

void Driver::double_click_row(const QString& grid, int row)
{
    click_grid(grid, row, 0, Qt::LeftButton, 2);
}

void Driver::right_click_row(const QString& grid, int row)
{
    click_grid(grid, row, 0, Qt::RightButton, 1);
}

void Driver::click_cell(const QString& grid, int row, const QString& header)
{
    // The header is looked up before `click_grid` starts, so an unknown one fails before anything
    // is clicked.
    click_grid(grid, row, column_index(grid, header), Qt::LeftButton, 1);
}

void Driver::click_header(const QString& grid, const QString& header)
{
    ui::GridView& view = grid_view(grid);
    const int column = column_index(grid, header);
    run([&] { view.reveal_column(column); });
    // The cells of the column give the horizontal position and the header its own middle height.
    click_at(*view.header()->viewport(), {view.cell_rect(0, column).center().x(), view.header()->height() / 2},
             Qt::LeftButton);
}

} // namespace qal::test
