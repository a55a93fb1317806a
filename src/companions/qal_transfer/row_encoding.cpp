/*
 * Turns the book's rows into the server's text form and binds the server's cells back for the
 * book. Outward, a row becomes either separate cells or the end of a bulk line; both paths find a
 * field through `RowColumns`, so the statement must select its columns in that order. Nothing is
 * kept between calls, and bulk text is only appended to the caller's buffer.
 */
#include "companions/qal_transfer/row_encoding.h"

#include "companions/qal_transfer/sql_parts.h"

namespace qal::transfer {
namespace {

bool is_numeric(const RowField& field)
{
    return field.type == FieldType::number || field.type == FieldType::logical;
}

/// A text as a field of LOAD DATA: tabs, line ends and back slashes escaped.
void append_text(std::string& data, std::string_view text)
{
    // Escaping the back slash also keeps a text that reads \N from being loaded as NULL.
    for (const char character : text) {
        switch (character) {
        case '\\':
            data += "\\\\";
            break;
        case '\t':
            data += "\\t";
            break;
        case '\n':
            data += "\\n";
            break;
        case '\r':
            data += "\\r";
            break;
        case '\0':
            data += "\\0";
            break;
        default:
            data += character;
        }
    }
}

/// A column of the book as a field of LOAD DATA.
void append_book_field(std::string& data, const RowField& field, const Statement& local, int column)
{
    switch (field.type) {
    case FieldType::number:
        data += number_text(local.whole(column), field.decimals);
        return;
    case FieldType::logical:
        data += local.whole(column) != 0 ? '1' : '0';
        return;
    case FieldType::date:
    case FieldType::time:
    case FieldType::text:
    case FieldType::memo:
        break;
    }
    const std::string_view stored = local.bytes(column);
    // Only dates and times turn into NULL when empty; an empty text or memo stays an empty field.
    if (stored.empty() && (field.type == FieldType::date || field.type == FieldType::time))
        data += "\\N";
    else
        append_text(data, stored);
}

} // namespace

ServerRow server_row(const Statement& local, const RowType& type)
{
    ServerRow row;
    row.reserve(type.fields.size());
    for (size_t place = 0; place < type.fields.size(); ++place) {
        const RowField& field = type.fields[place];
        const int column = RowColumns::field(place);
        const bool numeric = is_numeric(field);
        row.push_back(
            server_cell(field, numeric ? std::string_view() : local.bytes(column), numeric ? local.whole(column) : 0));
    }
    return row;
}

void append_load_cell(std::string& data, const Cell& cell)
{
    // Adds no separator, unlike `append_load_fields`.
    if (cell)
        append_text(data, *cell);
    else
        data += "\\N";
}

void append_load_fields(std::string& data, const Statement& local, const RowType& type)
{
    for (size_t place = 0; place < type.fields.size(); ++place) {
        append_book_field(data, type.fields[place], local, RowColumns::field(place));
        // The last field ends the line: three fields give two tabs and one line end. A type
        // without fields would add nothing, not even the line end.
        data += place + 1 == type.fields.size() ? '\n' : '\t';
    }
}

void bind_book_field(Statement& insert, const RowField& field, std::optional<std::string_view> value,
                     const QString& table)
{
    // The value is already scaled by the field's decimals, hence the 0: with two decimals, 12.50
    // is bound as 1250.
    if (is_numeric(field))
        insert.bind(Number{number_at(value, {table, field.name}, field.decimals), 0});
    else
        insert.bind_utf8(value.value_or(std::string_view()));
}

} // namespace qal::transfer
