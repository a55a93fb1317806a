#include "platform/print/table.h"

#include "platform/values/picture.h"

#include <memory>

namespace qal::print {

QString number_text(Number number)
{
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
    return {.bold = true, .counted = false, .kind = Kind::heading, .caption = std::move(caption)};
}

Row Row::total(QString caption, Cells sums)
{
    return {
        .cells = std::move(sums), .bold = true, .counted = false, .kind = Kind::total, .caption = std::move(caption)};
}

Rows::Rows(std::vector<Row> rows)
    : count_(rows.size()),
      row_at_([held = std::make_shared<std::vector<Row>>(std::move(rows))](size_t index) { return (*held)[index]; })
{
}

} // namespace qal::print
