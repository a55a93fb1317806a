#pragma once

#include "companions/qal_transfer/mirror.h"
#include "platform/store/statement.h"

#include <optional>
#include <string>
#include <string_view>

// A row travels between the book and the server in the server's text form: numbers with their point, logical values
// as 0 or 1, an empty date as NULL. Sent in bulk it is a line of LOAD DATA; otherwise, and when received, it is a
// statement's cells.

namespace qal::transfer {

/// Where a row's values stand among the columns that the transfer reads it by: from the book as `column_list` names
/// them, and from the server as a receipt asks for them. The record number and the deletion mark lead; the table's
/// fields follow in their order.
struct RowColumns {
    static constexpr int recno = 0;
    static constexpr int deleted = 1;
    static constexpr int first_field = 2;

    /// The column of the field at `place` among its row type's fields.
    static constexpr int field(size_t place) { return first_field + int(place); }
    /// The column of a field by its member: `RowColumns::of(&Zapis::symbol)`.
    template <class Row, class Member>
    static int of(Member Row::*member)
    {
        return field(size_t(&field_of(member) - Row::row_type().fields.data()));
    }
    /// How many columns a row of the type takes.
    static size_t width(const RowType& type) { return size_t(field(type.fields.size())); }
};

/// The fields of the book's row on which `local` stands, in the server's form.
ServerRow server_row(const Statement& local, const RowType& type);

/// A cell as a field of LOAD DATA, NULL as \N.
void append_load_cell(std::string& data, const Cell& cell);

/// The fields of the book's row on which `local` stands as the rest of a line of LOAD DATA, its end included.
void append_load_fields(std::string& data, const Statement& local, const RowType& type);

/// Binds a field in the server's form, NULL for an empty one, as the book stores it. A number that is NULL or no
/// number is refused, naming the server's `table` and the field.
void bind_book_field(Statement& insert, const RowField& field, std::optional<std::string_view> value,
                     const QString& table);

} // namespace qal::transfer
