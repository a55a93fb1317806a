/*
 * Draws a table page by page in one walk over its rows, holding back a single row at a time. Each
 * row becomes a band of boxes with wrapped text, and the band's height, together with what must
 * stay beside it, decides whether the page is turned first. Only then is the row drawn and counted
 * into the sums of the page, the group, the table and the carried total, which later lines print.
 * The result is a tally built like the plan's, so that the two can be compared.
 */
#include "platform/print/table_writer.h"

#include <algorithm>

namespace qal::print {
namespace {

const QColor head_fill(222, 222, 222);
const QColor sum_fill(241, 241, 241);

/// A cell, or several joined, with its text already broken into lines.
struct Box {
    size_t first = 0;
    // One past the last joined column, which is the edge where the box ends.
    size_t end = 0;
    QStringList lines;
    Align align = Align::left;
};

/// A row ready to be drawn.
struct Band {
    std::vector<Box> boxes;
    bool bold = false;
    QColor fill;
    double height = 0;
};

// Writes one table once: the sums and flags are never set back to their starting state as a whole.
// The plan must have been made from the same table, since boxes look up its edges by column
// position.
class TableWriter {
public:
    TableWriter(Sheet& sheet, const Table& table, const TablePlan& plan, double keep_below)
        : sheet_(sheet), table_(table), plan_(plan), keep_below_(keep_below), summed_(summed_columns(table)),
          zeros_(summed_.size()), page_(zeros_), group_(zeros_), all_(zeros_), carried_(zeros_)
    {
        // Surplus opening sums are ignored, and missing ones leave zero.
        for (size_t index = 0; table.opening && index < std::min(summed_.size(), table.opening->sums.size()); ++index)
            carried_[index] = cell_number(table.opening->sums[index]);
    }

    Tally write()
    {
        // The request covers the heads and five one-line rows, not the heads alone.
        sheet_.need(head_height() + 5 * height_of(1));
        draw_heads();
        if (table_.opening)
            draw(lay_out(sums_row(table_.opening->caption, carried_)));

        // Measured once, before any row: the foot's height depends on its captions, not on its
        // sums, because the plan gives every sum room on a single line.
        foot_height_ = height_of(page_foot());
        write_rows();
        draw(ending());
        return {rows_, all_};
    }

private:
    /// Each row waits for the next, which tells whether it closes its group.
    void write_rows()
    {
        // For groups A, A, B the first A is written when the second arrives and closes nothing;
        // the second is written when B arrives and closes its group. B is written after the walk,
        // as the last row. An empty walk writes no row, and the ending still follows.
        std::optional<Row> held;
        bool opens_group = true;
        table_.rows.walk([&](Row next) {
            if (held) {
                const bool closes_group = next.group != held->group;
                write_row(*held, opens_group, closes_group, false);
                opens_group = closes_group;
            }
            held = std::move(next);
        });
        if (held)
            write_row(*held, opens_group, true, true);
    }

    /// A row shares its page with its group's heading, its group's total and, if it is the last, the ending.
    void write_row(const Row& row, bool opens_group, bool closes_group, bool last)
    {
        std::vector<Row> above;
        if (opens_group && !table_.groups.heading.isEmpty())
            above.push_back(Row::heading(for_group(table_.groups.heading, row)));
        const bool with_total = closes_group && !table_.groups.total.isEmpty();
        // Called twice: before the row is counted, for its height alone, and afterwards to draw
        // the finished sums.
        const auto group_total = [&] { return lay_out(sums_row(for_group(table_.groups.total, row), group_)); };

        const Band band = lay_out(row);
        double height = height_of(above) + band.height + (with_total ? group_total().height : 0);
        // Two more lines are kept free under a heading, so that it does not end a page by itself.
        if (row.kind == Row::Kind::heading)
            height += 2 * height_of(1);
        // Every row leaves room for the page foot, which `turn_page` draws before it moves on.
        // After the last row come the ending and whatever the caller keeps below it.
        height += last ? std::max(foot_height_, height_of(ending()) + keep_below_) : foot_height_;
        // A page without rows is not turned, so a row taller than a page is drawn where it stands
        // instead of leaving heads alone on a sheet.
        if (sheet_.room() < height && page_has_rows_)
            turn_page();

        // Drawn after a possible turn, so the group's heading moves to the new page along with its
        // row.
        draw(above);
        draw(band);
        page_has_rows_ = true;
        // Counting comes after the turn, so the row belongs to the page it stands on, and before
        // the group's total, which must include it.
        count(row);
        if (with_total)
            draw(group_total());
        if (closes_group)
            group_ = zeros_;
    }

    static QString for_group(QString caption, const Row& row) { return caption.replace("%1", row.group); }

    void count(const Row& row)
    {
        // Uncounted rows are numbered too, as in `add`.
        ++rows_;
        for (size_t index = 0; row.counted && index < summed_.size() && summed_[index] < row.cells.size(); ++index) {
            const Quantity number = cell_number(row.cells[summed_[index]]);
            // With opening sums of 1000, rows of 200 and 300 bring `all_` to 500 and `carried_` to
            // 1500.
            for (Sums* sums : {&page_, &group_, &all_, &carried_})
                (*sums)[index] += number;
        }
    }

    void turn_page()
    {
        // The foot needs the old page's sums, so they are cleared only afterwards. `carried_` is
        // not cleared: the figure that ends one page opens the next.
        draw(page_foot());
        sheet_.new_page();
        draw_heads();
        if (table_.carry_over)
            draw(lay_out(sums_row("Z przeniesienia", carried_)));
        page_ = zeros_;
        page_has_rows_ = false;
        turned_ = true;
    }

    std::vector<Row> page_foot() const
    {
        if (!table_.carry_over)
            return {};
        return {sums_row("Suma strony", page_), sums_row("Do przeniesienia", carried_)};
    }

    std::vector<Row> ending() const
    {
        std::vector<Row> rows;
        // On a table that never turned a page, this sum would only repeat the total.
        if (table_.carry_over && turned_)
            rows.push_back(sums_row("Suma strony", page_));
        if (!table_.total.isEmpty())
            rows.push_back(sums_row(table_.total, all_));
        if (table_.opening && !table_.opening->total.isEmpty())
            rows.push_back(sums_row(table_.opening->total, carried_));
        rows.insert(rows.end(), table_.closing.begin(), table_.closing.end());
        return rows;
    }

    Row sums_row(const QString& caption, const Sums& sums) const
    {
        Cells cells;
        // One cell for each summed column, in the order that `sum_boxes` reads them, with the
        // decimals the measurer allowed for.
        for (size_t index = 0; index < sums.size(); ++index)
            cells.emplace_back(Number(sums[index]).rescaled(table_.columns[summed_[index]].sum_decimals));
        return Row::total(caption, std::move(cells));
    }

    Band lay_out(const Row& row) const
    {
        Band band{.bold = row.bold, .fill = row.kind == Row::Kind::total ? sum_fill : QColor()};
        const size_t columns = table_.columns.size();
        switch (row.kind) {
        case Row::Kind::heading:
            band.boxes.push_back(box(0, columns, row.caption, Align::left, true));
            break;
        case Row::Kind::total:
            band.boxes = sum_boxes(row);
            break;
        case Row::Kind::item:
            for (size_t index = 0; index < columns; ++index) {
                const Column& column = table_.columns[index];
                // A missing cell still gets a box, and its empty text counts as one line.
                const QString text = index < row.cells.size() ? cell_text(row.cells[index], column.blank_zeros) : "";
                band.boxes.push_back(box(index, index + 1, text, column.align, row.bold));
            }
        }
        // The tallest box sets the height for all, so the frames of a row line up.
        for (const Box& each : band.boxes)
            band.height = std::max(band.height, height_of(each.lines.size()));
        return band;
    }

    /// The caption takes all the columns before the first sum.
    std::vector<Box> sum_boxes(const Row& row) const
    {
        const size_t columns = table_.columns.size();
        // With no summed column the caption spans the table; if the very first column is summed,
        // there is no room for a caption and it is not printed.
        const size_t first_sum = summed_.empty() ? columns : summed_.front();
        std::vector<Box> boxes;
        if (first_sum > 0)
            boxes.push_back(box(0, first_sum, row.caption, Align::right, true));
        size_t next = 0;
        for (size_t column = first_sum; column < columns; ++column) {
            // `next` moves on only at summed columns. If columns 2 and 4 are summed, cells 10 and
            // 20 land there and column 3 gets an empty box.
            const bool filled = table_.columns[column].summed && next < row.cells.size();
            boxes.push_back(box(column, column + 1, filled ? cell_text(row.cells[next++]) : "", Align::right, true));
        }
        return boxes;
    }

    Box box(size_t first, size_t end, const QString& text, Align align, bool bold) const
    {
        // Takes off the same padding that the measurer added, so a number or label measured there
        // stays on one line.
        const double room = plan_.edge(end) - plan_.edge(first) - 2 * plan_.padding();
        return {first, end, plan_.faces().pick(bold).wrap(text, room), align};
    }

    double height_of(qsizetype lines) const
    {
        // One padding is added for the whole band, half above the text and half below.
        return static_cast<double>(lines) * plan_.faces().regular.line_height() + plan_.padding();
    }

    double height_of(const std::vector<Row>& rows) const
    {
        double height = 0;
        for (const Row& row : rows)
            height += lay_out(row).height;
        return height;
    }

    /// The shared heads, one box for each run of columns that have the same one.
    std::vector<Box> upper_heads() const
    {
        std::vector<Box> boxes;
        const std::vector<Column>& columns = table_.columns;
        for (size_t first = 0, end = 0; first < columns.size(); first = end) {
            // Each run starts where the last one ended and takes in at least its own first column,
            // so the outer loop always advances. Columns without a shared head form runs as well,
            // but get no box.
            while (end < columns.size() && columns[end].upper_head == columns[first].upper_head)
                ++end;
            if (!columns[first].upper_head.isEmpty())
                boxes.push_back(box(first, end, columns[first].upper_head, Align::centre, true));
        }
        return boxes;
    }

    Box own_head(size_t column) const
    {
        return box(column, column + 1, table_.columns[column].head, Align::centre, true);
    }

    double upper_height() const
    {
        double height = 0;
        for (const Box& head : upper_heads())
            height = std::max(height, height_of(head.lines.size()));
        return height;
    }

    double head_height() const
    {
        const double upper = upper_height();
        double height = 0;
        for (size_t column = 0; column < table_.columns.size(); ++column) {
            // A column without a shared head has the full height to itself. If the shared row
            // takes 12 and the tallest own head below it 12, the whole is 24, and such a column
            // fills all of it.
            const double above = table_.columns[column].upper_head.isEmpty() ? 0 : upper;
            height = std::max(height, above + height_of(own_head(column).lines.size()));
        }
        return height;
    }

    void draw_heads()
    {
        const double upper = upper_height();
        const double whole = head_height();
        for (const Box& head : upper_heads())
            draw_head(head, 0, upper);
        for (size_t column = 0; column < table_.columns.size(); ++column) {
            const double above = table_.columns[column].upper_head.isEmpty() ? 0 : upper;
            draw_head(own_head(column), above, whole - above);
        }
        // The heads are placed by offsets from one common top, so the sheet moves only once, after
        // the last of them.
        sheet_.advance(whole);
    }

    void draw_head(const Box& head, double offset, double height)
    {
        const QRectF frame = frame_of(head, height).translated(0, offset);
        sheet_.frame(frame, head_fill);
        // Shifts the text by half of the height left over, which centres it vertically.
        draw_text(head, frame.translated(0, (height - height_of(head.lines.size())) / 2), true);
    }

    void draw(const std::vector<Row>& rows)
    {
        for (const Row& row : rows)
            draw(lay_out(row));
    }

    void draw(const Band& band)
    {
        // The sheet advances even when nothing is painted, so counting the pages breaks them at
        // the same rows as painting.
        if (sheet_.painting()) {
            for (const Box& each : band.boxes)
                sheet_.frame(frame_of(each, band.height), band.fill);
            for (const Box& each : band.boxes)
                draw_text(each, frame_of(each, band.height), band.bold);
        }
        sheet_.advance(band.height);
    }

    QRectF frame_of(const Box& each, double height) const
    {
        // Starts at the sheet's present top, so a band must be framed before the sheet advances
        // past it.
        return {plan_.edge(each.first), sheet_.top(), plan_.edge(each.end) - plan_.edge(each.first), height};
    }

    void draw_text(const Box& each, const QRectF& frame, bool bold)
    {
        const double padding = plan_.padding();
        sheet_.text(frame.adjusted(padding, padding / 2, -padding, 0), each.lines, plan_.faces().pick(bold),
                    each.align);
    }

    Sheet& sheet_;
    const Table& table_;
    const TablePlan& plan_;
    const double keep_below_;
    // Declared ahead of the sums because members are initialised in this order and `zeros_` takes
    // its size from here.
    const std::vector<size_t> summed_;
    const Sums zeros_;
    Sums page_;
    Sums group_;
    Sums all_;
    Sums carried_; ///< the opening sums and every row so far
    size_t rows_ = 0;
    double foot_height_ = 0;
    // Heads and sums brought forward do not set this; only a written row does.
    bool page_has_rows_ = false;
    bool turned_ = false;
};

} // namespace

Tally write_table(Sheet& sheet, const Table& table, const TablePlan& plan, double keep_below)
{
    return TableWriter(sheet, table, plan, keep_below).write();
}

} // namespace qal::print
