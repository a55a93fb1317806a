#pragma once

#include "platform/store/query.h"
#include "platform/values/value.h"

#include <functional>
#include <optional>
#include <vector>

namespace qal::print {

/// Where a text stands within its width.
enum class Align { left, centre, right };

/// What a cell shows: a text, a date, a whole or decimal number, or nothing (`{}`). "\n" breaks a text.
struct Cell {
    Cell() = default;
    template <class T>
    requires requires(const T& content) { to_value(content); }
    Cell(const T& content) : value(to_value(content)) {}

    Value value;
};

using Cells = std::vector<Cell>;

/// The amount when `shown` holds, else nothing: one side of a debit and credit pair.
inline Cell only_if(bool shown, Cell content)
{
    return shown ? std::move(content) : Cell();
}

/// A number as printouts show it: "-1 234 567,89". Whole numbers are not grouped.
QString number_text(Number number);

/// A column. Nobody gives widths: they follow from the content, and the type shrinks when the page is too narrow.
struct Column {
    QString head;
    QString upper_head; ///< stands above `head`, shared by neighbours that have the same one
    Align align = Align::left;
    bool wraps = false;
    bool summed = false;
    int sum_decimals = 2;
    bool blank_zeros = false;

    /// Puts the column under a head that it shares with its neighbours.
    Column under(QString shared_head) &&;
    /// Leaves the column out of every sum, as a running balance must be.
    Column not_summed() &&;
    /// Leaves a cell empty rather than print zero; sums show their zeros all the same.
    Column without_zeros() &&;
    /// Centres the cells.
    Column centred() &&;
};

/// Prose such as a description: it wraps, and takes the room that the other columns leave.
Column text(QString head);
/// Something short that must stay in one piece: an account, a date, a symbol.
Column label(QString head);
/// A number that is not summed: an ordinal, a rate, a price.
Column number(QString head);
/// Money, summed.
Column amount(QString head);
/// A quantity of three decimals, summed.
Column quantity(QString head);

/// One row of a table.
struct Row {
    enum class Kind { item, heading, total };

    Cells cells;         ///< one for each column; missing ones are empty
    bool bold = false;   ///< stands out, like a parent account among its children
    bool counted = true; ///< false keeps the row out of every sum
    QString group;       ///< neighbours with the same group belong together; see `Table::groups`
    Kind kind = Kind::item;
    QString caption;

    /// A line of text across the whole table.
    static Row heading(QString caption);
    /// A line of sums that the caller has worked out, one for each summed column. It counts in no other sum.
    static Row total(QString caption, Cells sums);
};

/// The rows of a table, made afresh each time the engine walks them: once to measure the columns, once to count the
/// pages and once to paint them. So a long list is never held, neither as rows nor as text.
class Rows {
public:
    using Visit = std::function<void(Row)>;
    using Walk = std::function<void(const Visit&)>;

    Rows() = default;
    /// A few rows, held.
    Rows(std::vector<Row> rows);
    /// So many rows, each made by `row_at(index)` when it is wanted.
    Rows(size_t count, std::function<Row(size_t)> row_at);
    /// Rows that `walk` hands to its visitor one by one, in order, the same ones each time.
    explicit Rows(Walk walk) : walk_(std::move(walk)) {}

    void walk(const Visit& visit) const
    {
        if (walk_)
            walk_(visit);
    }

private:
    Walk walk_;
};

/// A row for each item that `walk(visit)` visits, made by `to_row(item)` or `to_row(item, ordinal)`, ordinals
/// counting from 1. Whatever the walk refers to must outlive the printing.
template <class Item, class Walk, class ToRow>
Rows rows_from(Walk walk, ToRow to_row)
{
    return Rows([walk = std::move(walk), to_row](const Rows::Visit& visit) {
        qint64 ordinal = 0;
        walk([&](const Item& item) {
            if constexpr (std::invocable<ToRow, const Item&>)
                visit(to_row(item));
            else
                visit(to_row(item, ++ordinal));
        });
    });
}

/// The rows of a list that is held anyway. The items are not copied: they must outlive the printing.
template <class Item, class ToRow>
Rows rows_of(const std::vector<Item>& items, ToRow to_row)
{
    return rows_from<Item>(
        [&items](const auto& visit) {
            for (const Item& item : items)
                visit(item);
        },
        std::move(to_row));
}
template <class Item, class ToRow>
Rows rows_of(const std::vector<Item>&& items, ToRow to_row) = delete;

/// The rows of a query, read by key a page at a time on every walk. Load only the fields that the rows print
/// (and those of the order) with `Query::only`.
template <class Item, class ToRow>
Rows rows_of(const Query<Item>& items, ToRow to_row)
{
    return rows_from<Item>([items](const auto& visit) { items.in_pages(visit); }, std::move(to_row));
}

/// The lines around each group of rows. "%1" stands for the group; an empty text leaves the line out.
struct Groups {
    QString heading;
    QString total;
};

/// Sums brought in from before the first row, such as the turnover of earlier months.
struct Opening {
    QString caption;
    Cells sums;                          ///< one for each summed column
    QString total = "Razem narastająco"; ///< caption of the line that adds them to the table's total
};

/// A list under column heads that are repeated on every page.
struct Table {
    std::vector<Column> columns;
    Rows rows;
    Groups groups;
    std::optional<Opening> opening;
    bool carry_over = false;  ///< each page ends with its own sum and the sum so far, which opens the next page
    QString total;            ///< caption of the sum of all counted rows; empty leaves the line out
    std::vector<Row> closing; ///< further lines below the totals, usually `Row::total`
    /// The sums of the counted rows, one a summed column, from which `closing` or other lines of the report were
    /// worked out before the table was laid out. The rows are read again for that, and rows that then add up
    /// otherwise were changed meanwhile by another copy: the printout is refused rather than contradict itself.
    std::optional<std::vector<Quantity>> worked_out_from;
};

} // namespace qal::print
