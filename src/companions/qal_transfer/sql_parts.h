#pragma once

#include "companions/qal_transfer/order.h"
#include "companions/qal_transfer/server.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The small pieces from which the transfer writes the server's statements and reads their answers.

namespace qal::transfer {

/// Rows to a statement: enough to spare round trips, few enough for the server's packet and the book's parameters.
constexpr size_t rows_per_upload = 400;

Cell number_cell(qint64 number);
Cell text_cell(const QString& text);

/// The client and the year of the order, which lead every key of the server.
std::vector<Cell> client_year(const Order& order);

/// A whole number that the server gave, 0 for none.
int as_number(const std::optional<std::string>& text);

std::string joined(const std::vector<std::string>& parts, const std::string& between);

/// As many question marks as a row has cells, between parentheses: "(?,?,?)".
std::string placeholders(size_t count);

} // namespace qal::transfer
