/*
 * Makes the parts from which a table is declared: columns, special rows and the source of its
 * rows. Column makers set alignment, wrapping and summing, and the chained modifiers then adjust a
 * temporary and move it on. A row source wraps a function that visits the rows from the first on
 * each call, so it can be walked repeatedly.
 */
#include "platform/print/table.h"

#include "platform/values/picture.h"

#include <memory>

namespace qal::print {

QString number_text(Number number)
{
    // The order matters: "1,234.50" becomes "1 234.50" and then "1 234,50"; the other way round
    // the decimal comma would be lost too.
    return number.decimals == 0 ? number.text() : grouped(number).replace(',', ' ').replace('.', ',');
}

Column Column::under(QString shared_head) &&
{
    upper_head = std::move(shared_head);
    return std::move(*this);
}

Column Column::not_summed() &&
{
    summed = false;
    return std::move(*this);
}

Column Column::without_zeros() &&
{
    blank_zeros = true;
    return std::move(*this);
}

Column Column::centred() &&
{
    align = Align::centre;
    return std::move(*this);
}

Column text(QString head)
{
    return {.head = std::move(head), .wraps = true};
}

Column label(QString head)
{
    return {.head = std::move(head)};
}

Column number(QString head)
{
    return {.head = std::move(head), .align = Align::right};
}

Column amount(QString head)
{
    return {.head = std::move(head), .align = Align::right, .summed = true, .sum_decimals = Amount::places};
}

Column quantity(QString head)
{
    return {.head = std::move(head), .align = Align::right, .summed = true, .sum_decimals = Quantity::places};
}

Row Row::heading(QString caption)
{
    // Not counted, as it is a caption without cells.
    return {.bold = true, .counted = false, .kind = Kind::heading, .caption = std::move(caption)};
}

Row Row::total(QString caption, Cells sums)
{
    return {
        .cells = std::move(sums), .bold = true, .counted = false, .kind = Kind::total, .caption = std::move(caption)};
}

Rows::Rows(std::vector<Row> rows)
    : walk_([held = std::make_shared<const std::vector<Row>>(std::move(rows))](const Visit& visit) {
          for (const Row& row : *held)
              visit(row);
      })
{
}

Rows::Rows(size_t count, std::function<Row(size_t)> row_at)
    : walk_([count, row_at = std::move(row_at)](const Visit& visit) {
          // Rows are made anew on every walk, so the function must give the same ones each time.
          for (size_t index = 0; index < count; ++index)
              visit(row_at(index));
      })
{
}

} // namespace qal::print
