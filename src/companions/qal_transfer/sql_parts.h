#pragma once

#include "companions/qal_transfer/order.h"
#include "companions/qal_transfer/server.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small pieces from which the transfer writes the server's statements and reads their answers.

namespace qal::transfer {

/// Rows to a statement: enough to spare round trips, few enough for the server's packet and the book's parameters.
constexpr size_t rows_per_upload = 400;

Cell number_cell(qint64 number);
Cell text_cell(const QString& text);

/// The client and the year of the order, which lead every key of the server.
std::vector<Cell> client_year(const Order& order);

std::string joined(const std::vector<std::string>& parts, const std::string& between);

/// As many question marks as a row has cells, between parentheses: "(?,?,?)".
std::string placeholders(size_t count);

/// A column of the server's, named in a message about a value found there.
struct ServerColumn {
    QString table;
    QString column;
};

/// A number in the server's form, "-12.30", as a count of smallest units at `decimals`; nothing when it is no such
/// number or does not fit.
std::optional<qint64> parsed_units(std::string_view number, int decimals);

/// The number that the server gave in the column, as a count of smallest units at `decimals`. A NULL, a text that is
/// no number and a number outside `low` to `high` are refused, naming the table and the column: the server is not
/// ours, and a value read up to its first odd character would be a wrong one.
qint64 number_at(std::optional<std::string_view> value, const ServerColumn& column, int decimals = 0,
                 qint64 low = std::numeric_limits<qint64>::min(), qint64 high = std::numeric_limits<qint64>::max());

/// The same for an unsigned whole number.
quint64 unsigned_at(std::optional<std::string_view> value, const ServerColumn& column);

/// The whole number in the first column of the query's first row, or nothing when the query gives no row.
std::optional<qint64> single_number(Server& server, const std::string& sql, const std::vector<Cell>& cells,
                                    const ServerColumn& column);

/// A transfer's number that the server gave: a whole number from 0 to the largest that its column holds.
int transfer_number(std::optional<qint64> number, const ServerColumn& column);

} // namespace qal::transfer
