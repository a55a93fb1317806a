/*
 * Builds the pieces of the server's statements and turns the text of its answers back into checked
 * numbers. parsed_units does the exact parsing and reports failure as nothing; number_at adds the
 * range check and turns a failure into an Error that names the table and column. single_number
 * reads a query through Server::Rows and number_at, and transfer_number narrows such a result to
 * an int.
 */
#include "companions/qal_transfer/sql_parts.h"

#include "platform/values/error.h"

#include <charconv>

namespace qal::transfer {
namespace {

/// A server's text shown in a message: no longer than a line, whatever the server sent.
QString shown(std::string_view text)
{
    constexpr size_t longest = 40;
    const QString cut = QString::fromUtf8(text.data(), qsizetype(std::min(text.size(), longest)));
    return text.size() > longest ? cut + "…" : cut;
}

Error null_refused(const ServerColumn& column)
{
    return Error(ErrorKind::damaged, "Tabela " + column.table + " na serwerze bazy danych ma w kolumnie " +
                                         column.column + " wartość pustą (NULL) zamiast liczby.");
}

Error number_refused(std::string_view value, const ServerColumn& column)
{
    return Error(ErrorKind::damaged, "Tabela " + column.table + " na serwerze bazy danych ma w kolumnie " +
                                         column.column + " wartość „" + shown(value) +
                                         "”, która nie jest dozwoloną tam liczbą.");
}

} // namespace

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

// The separator goes in only once the text has something in it, so {"a","b"} with "," gives "a,b"
// and an empty list gives an empty text.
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

std::optional<qint64> parsed_units(std::string_view number, int decimals)
{
    std::string_view rest = number;
    const bool negative = !rest.empty() && rest.front() == '-';
    if (negative)
        rest.remove_prefix(1);
    const size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    // With two decimals "-12.30" splits into "12" and "30" and passes. "12.", ".5" and "1.234" are
    // refused here, the last because cutting its third digit would change the value.
    if (whole.empty() || fraction.size() > size_t(decimals) || (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    // Gathered as a negative count, whose range reaches one further than the positive one.
    qint64 units = 0;
    const auto take = [&units](char digit) {
        if (digit < '0' || digit > '9')
            return false;
        const int value = digit - '0';
        // Checked before multiplying, as signed overflow is undefined. Division rounds a negative
        // quotient towards zero, so the bound is exactly the lowest count that can still take this
        // digit.
        if (units < (std::numeric_limits<qint64>::min() + value) / 10)
            return false;
        units = units * 10 - value;
        return true;
    };
    for (const char digit : whole) {
        if (!take(digit))
            return std::nullopt;
    }
    // Missing decimals are filled with zeros: "12.3" at two decimals becomes 1230, the same count
    // as "12.30".
    for (int place = 0; place < decimals; ++place) {
        if (!take(size_t(place) < fraction.size() ? fraction[size_t(place)] : '0'))
            return std::nullopt;
    }
    // The lowest qint64 has no positive twin: "-9223372036854775808" passes at no decimals, the
    // same digits without the sign are refused, and negating the count below cannot overflow.
    if (!negative && units == std::numeric_limits<qint64>::min())
        return std::nullopt;
    return negative ? units : -units;
}

qint64 number_at(std::optional<std::string_view> value, const ServerColumn& column, int decimals, qint64 low,
                 qint64 high)
{
    if (!value)
        throw null_refused(column);
    const auto units = parsed_units(*value, decimals);
    if (!units || *units < low || *units > high)
        throw number_refused(*value, column);
    return *units;
}

quint64 unsigned_at(std::optional<std::string_view> value, const ServerColumn& column)
{
    if (!value)
        throw null_refused(column);
    quint64 number = 0;
    const char* end = value->data() + value->size();
    // from_chars skips no spaces, takes no sign for an unsigned type and stops at the first odd
    // character, so "12a" leaves `stop` short of `end` and is refused.
    const auto [stop, failure] = std::from_chars(value->data(), end, number);
    if (value->empty() || failure != std::errc() || stop != end)
        throw number_refused(*value, column);
    return number;
}

std::optional<qint64> single_number(Server& server, const std::string& sql, const std::vector<Cell>& cells,
                                    const ServerColumn& column)
{
    Server::Rows rows(server, sql, cells, {number_bytes});
    std::optional<qint64> first;
    // Rows after the first are walked but not parsed, so a bad value there raises no number error.
    while (rows.next()) {
        if (!first)
            first = number_at(rows.at(0), column);
    }
    return first;
}

int transfer_number(std::optional<qint64> number, const ServerColumn& column)
{
    if (!number)
        return 0;
    // No number yet counts as 0 above. The largest int is refused too, so that one more than an
    // accepted number still fits an int.
    if (*number < 0 || *number >= std::numeric_limits<int>::max())
        throw number_refused(std::to_string(*number), column);
    return int(*number);
}

} // namespace qal::transfer
