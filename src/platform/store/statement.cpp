/*
 * Runs SQL text against SQLite and turns values into stored columns and back. A `Statement` takes
 * a prepared handle from the connection's shelf for its exact SQL text, preparing one only when
 * the shelf is empty, and its destructor puts the handle back for the next user. In between,
 * parameters are bound from left to right, `next` steps through the rows, and the readers look at
 * the row it stopped on.
 */
#include "platform/store/statement.h"

#include "platform/values/error.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace qal {
namespace {

/// Dates and times are stored as short ASCII texts: read in place, they need no string of their own, which a pass
/// over many rows would make and drop again for each of them.
template <class Parse>
auto parse_stored(std::string_view utf8, Parse parse)
{
    // A text over 32 bytes, or one with a byte from 0x80 up, takes the slower way through a
    // QString. Widening byte by byte is right for ASCII alone, where each byte is one character.
    std::array<char16_t, 32> wide{};
    if (utf8.size() > wide.size() || !std::ranges::all_of(utf8, [](char c) { return uchar(c) < 0x80; }))
        return parse(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    std::ranges::copy(utf8, wide.begin());
    return parse(QStringView(wide.data(), qsizetype(utf8.size())));
}

sqlite3_stmt* prepare(const Connection& connection, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    if (const int code =
            sqlite3_prepare_v3(connection.handle(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, &rest))
        connection.fail(code);
    // `rest` points behind the first statement: "SELECT 1;" leaves nothing, "SELECT 1; SELECT 2"
    // leaves " SELECT 2" and is refused. Blank SQL gives no statement at all; finalizing null does
    // nothing.
    if (!statement || !QByteArray(rest).replace(';', ' ').trimmed().isEmpty()) {
        sqlite3_finalize(statement);
        throw Error(ErrorKind::internal, "Oczekiwano dokładnie jednego polecenia SQL.");
    }
    return statement;
}

int bind_value(sqlite3_stmt* statement, int index, const Value& value)
{
    // Empty and null texts are both stored as '', not as NULL. Other texts are copied by SQLite,
    // since `utf8` is gone when the lambda returns.
    const auto bind_text = [&](const QString& text) {
        if (text.isEmpty())
            return sqlite3_bind_text(statement, index, "", 0, SQLITE_STATIC);
        const QByteArray utf8 = text.toUtf8();
        return sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    };
    if (const auto* text = std::get_if<QString>(&value))
        return bind_text(*text);
    if (const auto* date = std::get_if<Date>(&value))
        return bind_text(date->iso());
    // The date and the time of day are stored with a space between them in place of the T.
    if (const auto* time = std::get_if<DateTime>(&value))
        return bind_text(time->iso().replace(u'T', u' '));
    const auto* number = std::get_if<Number>(&value);
    // 100.00 with two decimals goes in as 10000, true as 1.
    return sqlite3_bind_int64(statement, index, number ? number->units : std::get<bool>(value));
}

} // namespace

Value sought_in(const Value& value, const FieldSpec& field)
{
    return field.type == FieldType::number ? as_number(value, field.decimals) : fit_to_field(value, field);
}

Statement::Statement(Connection& connection, const std::string& sql)
    : connection_(connection), shelf_(&connection.shelf_of(sql))
{
    // After some failures SQLite ends the whole transaction; what came next would be stored piece by piece.
    if (connection.in_transaction() && sqlite3_get_autocommit(connection.handle()))
        throw Error(ErrorKind::io, "Operacja została przerwana i wycofana.", connection.path());
    if (shelf_->empty())
        shelf_->push_back(prepare(connection, sql));
    // The handle leaves the shelf while in use, so two live statements with the same SQL never
    // step the same one.
    statement_ = shelf_->back();
    shelf_->pop_back();
}

// The source gives up its handle, so only one destructor shelves it.
Statement::Statement(Statement&& other) noexcept
    : connection_(other.connection_), shelf_(other.shelf_), statement_(std::exchange(other.statement_, nullptr)),
      bound_(other.bound_)
{
}

Statement::~Statement()
{
    if (!statement_)
        return;
    // The reset ends the run, even one left halfway through its rows. It keeps the bound values,
    // so the next user of the handle must bind each parameter anew.
    sqlite3_reset(statement_);
    shelf_->push_back(statement_);
}

Statement& Statement::bind(const Value& value)
{
    // SQLite counts parameters from 1, hence the increment before use.
    if (const int code = bind_value(statement_, ++bound_, value))
        connection_.fail(code);
    return *this;
}

Statement& Statement::bind_utf8(std::string_view text)
{
    if (const int code = sqlite3_bind_text(statement_, ++bound_, text.data(), int(text.size()), SQLITE_TRANSIENT))
        connection_.fail(code);
    return *this;
}

bool Statement::next()
{
    const int code = sqlite3_step(statement_);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        connection_.fail(code);
    return code == SQLITE_ROW;
}

int Statement::run()
{
    while (next()) {
    }
    // SQLite keeps this count from the last INSERT, UPDATE or DELETE, so after another kind of
    // statement it says nothing about that one.
    return sqlite3_changes(connection_.handle());
}

std::string_view Statement::bytes(int column) const
{
    // The text is fetched before its length: the fetch may convert the column, and the length must
    // be that of the converted form. NULL gives an empty view.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return {data, size_t(sqlite3_column_bytes(statement_, column))};
}

Value Statement::value(int column, const FieldSpec& field) const
{
    switch (field.type) {
    case FieldType::number:
        // A stored 10000 in a field with two decimals reads as 100.00.
        return Number{integer(column), field.decimals};
    case FieldType::logical:
        return integer(column) != 0;
    case FieldType::date:
        return parse_stored(bytes(column), [](QStringView text) { return Date::parse(text); });
    case FieldType::time:
        return parse_stored(bytes(column), [](QStringView text) { return DateTime::parse(text); });
    case FieldType::text:
    case FieldType::memo:
        break;
    }
    return text(column);
}

void Statement::load(const RowType& type, void* row, int first) const
{
    // Columns are taken strictly by position, so this order must match `column_list`. With `first`
    // = 2, the record number is column 2, the deleted mark 3 and the first field 4.
    type.recno(row) = integer(first++);
    type.deleted(row) = integer(first++) != 0;
    for (const RowField& field : type.fields)
        field.set(row, value(first++, field));
}

int Statement::column_count() const
{
    return sqlite3_column_count(statement_);
}

QString Statement::column_name(int column) const
{
    return sqlite3_column_name(statement_, column);
}

qint64 Statement::integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

QString Statement::text(int column) const
{
    const std::string_view utf8 = bytes(column);
    // NULL and '' both come back as a null QString.
    return utf8.empty() ? QString() : QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string column_list(const RowType& type, const std::string& alias)
{
    std::string list = alias + ".recno," + alias + ".deleted";
    for (const RowField& field : type.fields)
        list += ',' + alias + '.' + quoted(field.name);
    return list;
}

} // namespace qal
