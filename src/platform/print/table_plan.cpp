/*
 * Fits a table's columns to a page after a single walk over its rows. A measurer gathers what each
 * column needs in multiples of the type size, with closing lines and opening sums included, while
 * the same walk fills the tally. The plan then settles on a type size at which the least widths
 * fit, scales them by it and hands out the spare room. The functions at the end turn cells into
 * text and numbers, both for this measuring and for the writer.
 */
#include "platform/print/table_plan.h"

#include <algorithm>
#include <numeric>

namespace qal::print {
namespace {

constexpr double largest_size = 8.5;
// These are in multiples of the type size, like every width measured here.
constexpr double side_padding = 0.35;
constexpr double narrowest_prose = 13;
constexpr double narrowest_caption = 10;

/// What a column asks for.
struct Demand {
    double least = 0;  ///< anything narrower would cut a number or a label
    double wanted = 0; ///< with this much nothing wraps
    Quantity reach;    ///< no sum of the column's cells lies further from zero
    bool negative = false;
};

class Measurer {
public:
    explicit Measurer(const Table& table)
        : table_(table), summed_(summed_columns(table)), demands_(table.columns.size())
    {
    }

    // Demands pile up from row to row, so a measurer serves one call. They are finished only after
    // every row is in, because the reach is not known sooner, and captions come last because they
    // compare finished least widths.
    std::vector<Demand> measure(Tally& tally)
    {
        tally = {.sums = Sums(summed_.size())};
        table_.rows.walk([&](const Row& row) {
            take(row);
            add(tally, row, summed_);
        });
        // Closing lines need room like the others, but they stay out of the tally.
        for (const Row& row : table_.closing)
            take(row);
        if (table_.opening)
            take_opening(table_.opening->sums);
        for (size_t column = 0; column < demands_.size(); ++column)
            finish(table_.columns[column], demands_[column]);
        make_room_for_captions();
        return demands_;
    }

private:
    void take(const Row& row)
    {
        // A total row has one cell for each summed column: with columns 2 and 4 summed, its second
        // cell is measured for column 4. Surplus cells are passed over.
        const bool sums_only = row.kind == Row::Kind::total;
        const size_t count = std::min(row.cells.size(), sums_only ? summed_.size() : demands_.size());
        for (size_t index = 0; index < count; ++index)
            take(sums_only ? summed_[index] : index, row.cells[index], row.bold, row.counted);
    }

    void take_opening(const Cells& sums)
    {
        Row row = Row::total({}, sums);
        // The carried sums start from the opening ones, so these must lengthen the reach like a
        // counted row.
        row.counted = true;
        take(row);
    }

    void take(size_t column, const Cell& cell, bool bold, bool counted)
    {
        Demand& demand = demands_[column];
        demand.wanted = std::max(demand.wanted, unit_.pick(bold).width(cell_text(cell)));
        if (counted && table_.columns[column].summed) {
            const Quantity number = cell_number(cell);
            // Absolute values are added because a page or a group may end after any row: 100, -250
            // and 40 add up to -110, but the reach is 390, which covers every partial sum.
            demand.reach += number.abs();
            demand.negative |= number.is_negative();
        }
    }

    void finish(const Column& column, Demand& demand) const
    {
        if (column.summed) {
            // One negative cell is enough to measure the reach with a minus, here "-390,00" at two
            // decimals.
            const Number widest = Number(demand.negative ? -demand.reach : demand.reach).rescaled(column.sum_decimals);
            demand.wanted = std::max(demand.wanted, unit_.bold.width(number_text(widest)));
        }
        // Prose can be squeezed because it wraps: a wanted width of 40 asks for at least 13.7 with
        // its padding, one of 5 for 5.7.
        const double content = column.wraps ? std::min(demand.wanted, narrowest_prose) : demand.wanted;
        // Heads break between words, so only their longest word counts.
        const double heads =
            std::max(unit_.bold.word_width(column.head), unit_.bold.word_width(column.upper_head) / sharers(column));
        demand.least = std::max(content, heads) + 2 * side_padding;
        demand.wanted = std::max(demand.least, demand.wanted + 2 * side_padding);
    }

    /// The captions of sums stand in the columns before the first summed one.
    void make_room_for_captions()
    {
        // Without this check `front() - 1` below would wrap around when the first column is
        // summed.
        if (summed_.empty() || summed_.front() == 0)
            return;
        // Two leading columns of least width 3 and 4 leave 3 missing, which the second one takes,
        // growing to 7.
        double missing = narrowest_caption;
        for (size_t column = 0; column < summed_.front(); ++column)
            missing -= demands_[column].least;
        Demand& last = demands_[summed_.front() - 1];
        last.least += std::max(missing, 0.0);
        last.wanted = std::max(last.wanted, last.least);
    }

    double sharers(const Column& column) const
    {
        // The column counts itself, so the result is never zero and can be divided by.
        return static_cast<double>(std::ranges::count(table_.columns, column.upper_head, &Column::upper_head));
    }

    const Table& table_;
    const std::vector<size_t> summed_;
    // At size 1 a measured width only has to be multiplied by the real size: 10 becomes 85 at 8.5.
    const Typefaces unit_{1};
    std::vector<Demand> demands_;
};

double sum(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

/// Widens the columns by at most `most`, and not beyond the page, in proportion to their shares.
void widen(std::vector<double>& widths, const std::vector<double>& shares, double most, double page_width)
{
    const double all_shares = sum(shares);
    // With 20 to spare, shares of 30 and 10 add 15 and 5.
    const double spare = std::min(most, page_width - sum(widths));
    if (all_shares <= 0 || spare <= 0)
        return;
    for (size_t column = 0; column < widths.size(); ++column)
        widths[column] += spare * shares[column] / all_shares;
}

} // namespace

TablePlan::TablePlan(const Table& table, double page_width) : faces_(largest_size)
{
    const std::vector<Demand> demands = Measurer(table).measure(tally_);
    double least = 0;
    for (const Demand& demand : demands)
        least += demand.least;
    // Least widths of 80 need 680 at size 8.5; on a page 500 wide the size drops to 6.25.
    if (least * largest_size > page_width)
        faces_ = Typefaces(page_width / least);

    // Read back from the typeface, which rounds its size down to a whole unit.
    const double size = faces_.regular.size();
    std::vector<double> widths, shortfalls, amounts, prose;
    for (size_t column = 0; column < demands.size(); ++column) {
        widths.push_back(demands[column].least * size);
        shortfalls.push_back((demands[column].wanted - demands[column].least) * size);
        amounts.push_back(table.columns[column].summed ? 1 : 0);
        prose.push_back(table.columns[column].wraps ? demands[column].wanted : 0);
    }
    // Spare room first saves prose from wrapping, then airs the amounts, and the rest fills the page.
    widen(widths, shortfalls, sum(shortfalls), page_width);
    widen(widths, amounts, sum(amounts) * 3 * size, page_width);
    // Prose columns share the rest by their wanted widths; if no column wraps, all gain equally.
    widen(widths, sum(prose) > 0 ? prose : std::vector<double>(widths.size(), 1), page_width, page_width);

    edges_.push_back(0);
    for (const double width : widths)
        edges_.push_back(edges_.back() + width);
}

double TablePlan::padding() const
{
    return side_padding * faces_.regular.size();
}

std::vector<size_t> summed_columns(const Table& table)
{
    std::vector<size_t> positions;
    for (size_t column = 0; column < table.columns.size(); ++column) {
        if (table.columns[column].summed)
            positions.push_back(column);
    }
    return positions;
}

QString cell_text(const Cell& cell, bool blank_zero)
{
    if (const auto* number = std::get_if<Number>(&cell.value))
        return blank_zero && number->units == 0 ? QString() : number_text(*number);
    // `Typeface::wrap` breaks at "\n" alone, so the "\r" of a "\r\n" has to go.
    return as_text(cell.value).trimmed().remove('\r');
}

Quantity cell_number(const Cell& cell)
{
    const auto* number = std::get_if<Number>(&cell.value);
    return number ? Quantity(*number) : Quantity();
}

void add(Tally& tally, const Row& row, const std::vector<size_t>& summed)
{
    ++tally.rows;
    // Positions ascend, so the first one beyond a short row's cells ends the loop.
    // `TableWriter::count` must keep to the same rules, or the two tallies would differ.
    for (size_t index = 0; row.counted && index < summed.size() && summed[index] < row.cells.size(); ++index)
        tally.sums[index] += cell_number(row.cells[summed[index]]);
}

} // namespace qal::print
