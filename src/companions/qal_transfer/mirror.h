#pragma once

#include "companions/qal_transfer/server.h"
#include "platform/store/table.h"

#include <span>
#include <string>
#include <vector>

// The server keeps each firm in a database of its own, and in it one table for each table of the book that a
// transfer carries, with the same columns after six of its own (`lead_columns`): the client, the year, the row's
// record number in the sending book, the transfer that last carried the row, the row's digest and its deletion mark.
// docs/transfer.md describes the layout.

namespace qal::transfer {

/// The columns that lead each row of a mirrored table on the server, before the book's fields.
struct Lead {
    Cell client;
    Cell year;
    Cell recno;    ///< the row's record number in the sending book
    Cell transfer; ///< the transfer that last carried the row
    Cell digest;   ///< of the row as sent
    Cell mark;     ///< 0 as in the book, 1 deleted there, 2 gone from it
};

/// A leading column: its name and type on the server, and whether it belongs to the row's key.
struct LeadColumn {
    const char* name;
    const char* type;
    Cell Lead::*member;
    bool key;
};

/// The leading columns in their order on the server.
inline constexpr LeadColumn lead_columns[] = {
    {"qal_klient", "INT", &Lead::client, true},    {"qal_rok", "INT", &Lead::year, true},
    {"qal_recno", "BIGINT", &Lead::recno, true},   {"qal_nr", "INT", &Lead::transfer, false},
    {"qal_skrot", "BIGINT", &Lead::digest, false}, {"qal_usuniety", "TINYINT", &Lead::mark, false},
};

/// The mark of a row that the book no longer has.
constexpr int gone_from_book = 2;

/// The book's tables that a transfer carries: the journal, the chart, the cards and the registers.
std::span<const AnyTable> mirrored_tables();

/// The statements that make the firm's tables where they are missing.
std::vector<std::string> layout_statements();

/// The server's name of a table of the book.
std::string server_name(const AnyTable& table);

/// The server's names of a table's fields, quoted, in their order.
std::vector<std::string> field_names(const AnyTable& table);

/// Makes the session strict whatever the server's own `sql_mode`: a value that does not fit is refused, not cut.
void use_strict_mode(Server& server);

/// Works in the firm's database, in strict mode; a sending first makes it and its tables where they are missing. A
/// table that is missing, lacks a column of the book's or has one of another type or wider than ours is refused.
void use_database(Server& server, const QString& database, bool create);

/// A row's columns in the server's form, in the order of the table's fields.
using ServerRow = std::vector<Cell>;

/// The column of the book in the server's form: a number with its point, an empty date as NULL.
Cell server_cell(const FieldSpec& field, std::string_view stored, qint64 number);

/// A number of the book, as a count of smallest units, in the server's form: "-12.30".
std::string number_text(qint64 units, int decimals);

/// The most bytes that the server's column `MEDIUMTEXT` holds.
constexpr size_t mediumtext_bytes = 16'777'215;

/// The most bytes that a value of the field may take as the server gives it as text.
size_t server_bytes(const FieldSpec& field);

} // namespace qal::transfer
