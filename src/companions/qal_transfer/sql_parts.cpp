#include "companions/qal_transfer/sql_parts.h"

namespace qal::transfer {

Cell number_cell(qint64 number)
{
    return std::to_string(number);
}

Cell text_cell(const QString& text)
{
    return text.toStdString();
}

std::vector<Cell> client_year(const Order& order)
{
    return {number_cell(order.client), number_cell(order.year)};
}

int as_number(const std::optional<std::string>& text)
{
    return text ? std::stoi(*text) : 0;
}

std::string joined(const std::vector<std::string>& parts, const std::string& between)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : between) + part;
    return text;
}

std::string placeholders(size_t count)
{
    std::string marks = "(";
    for (size_t place = 0; place < count; ++place)
        marks += place == 0 ? "?" : ",?";
    return marks + ')';
}

} // namespace qal::transfer
