#pragma once

#include "companions/qal_transfer/server.h"
#include "platform/store/table.h"

#include <span>

// The server keeps each firm in a database of its own, and in it one table for each table of the book that a
// transfer carries, with the same columns and four of its own in front: the client, the year, the row's record
// number in the sending book and the transfer that last carried the row, besides the row's digest and its deletion
// mark. docs/transfer.md describes the layout.

namespace qal::transfer {

/// The book's tables that a transfer carries: the journal, the chart, the cards and the registers.
std::span<const AnyTable> mirrored_tables();

/// The statements that make the firm's tables where they are missing.
std::vector<std::string> layout_statements();

/// The server's name of a table of the book.
std::string server_name(const AnyTable& table);

/// A row's columns in the server's form, in the order of the table's fields.
using ServerRow = std::vector<Cell>;

/// The column of the book in the server's form: a number with its point, an empty date as NULL.
Cell server_cell(const FieldSpec& field, std::string_view stored, qint64 number);

/// A number of the book, as a count of smallest units, in the server's form: "-12.30".
std::string number_text(qint64 units, int decimals);

/// A number in the server's form, "-12.30", as the book's count of smallest units at `decimals`.
qint64 units_of(std::string_view number, int decimals);

} // namespace qal::transfer
