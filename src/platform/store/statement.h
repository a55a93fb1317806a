#pragma once

#include "platform/store/connection.h"

#include <string_view>

namespace qal {

/// A value for a parameter of raw SQL that meets a field: a number in the units of the field's decimals, as the
/// query layer binds it. `param(&Zapis::kwota, 100)` is 100.00, and `param(&Zapis::rok, 2025)` is 2025.
struct Parameter {
    Value value;
};

/// A value sought in a field: a number rescaled to the field's decimals, any other value in the field's type. It is
/// never refused for its size, since one too wide for the field just matches nothing.
Value sought_in(const Value& value, const FieldSpec& field);

template <class Row, class Member>
Parameter param(Member Row::*member, const auto& value)
{
    return {sought_in(to_value(value), field_of(member))};
}
/// A whole number that meets no field: a record number, a count.
inline Parameter whole(qint64 number)
{
    return {Number{number, 0}};
}
inline Value to_value(const Parameter& parameter)
{
    return parameter.value;
}

/// What raw SQL binds as it stands. A bare integer is none: whether 100 means 100 or 1.00 depends on the column, so
/// the caller names the field (`param`), or binds a decimal, whose type carries its scale, or says `whole`.
template <class T>
concept SqlParameter = std::same_as<T, Parameter> || std::same_as<T, bool> || std::same_as<T, Date> ||
    std::same_as<T, DateTime> || std::convertible_to<T, QString> || TextLike<T> || requires
{
    T::places;
};
/// What a column of raw SQL is read as; a whole number is read by its field or by `whole`, as above.
template <class T>
concept SqlColumn = !std::integral<T> || std::same_as<T, bool>;

/// One SQL statement with bound parameters, for what a `Query` cannot say: joins, the tightest loops.
/// Numbers are stored scaled by their decimals, and rows with `deleted` = 1 are the caller's to leave out.
///
///     auto lines = book.sql("SELECT konto, rok, kwota FROM ZAPISY WHERE rok = ? AND kwota >= ? AND NOT deleted",
///                           param(&Zapis::rok, 2025), param(&Zapis::kwota, 100));
///     while (lines.next())
///         seen.push_back({lines.get<Account>(0), lines.get(&Zapis::rok, 1), lines.get<Amount>(2)});
class Statement {
public:
    Statement(Connection& connection, const std::string& sql);
    Statement(Statement&& other) noexcept;
    ~Statement();

    /// Gives the next parameter its value. A number is bound as its count of smallest units, whatever its field's
    /// decimals: that is for the store's own code, which fits each value to its field first.
    Statement& bind(const Value& value);
    /// Gives the next parameter a text of UTF-8 bytes, which are copied.
    Statement& bind_utf8(std::string_view text);
    /// Moves to the next row of the result; false after the last.
    bool next();
    /// Runs the statement to its end and returns how many rows it changed.
    int run();

    /// A column of the current row as a text, logical, decimal, date or time.
    template <SqlColumn T>
    T get(int column) const
    {
        if constexpr (std::integral<T>)
            return T(integer(column));
        else if constexpr (requires { T::places; })
            return T::from_units(integer(column));
        else
            return value_as<T>(text(column));
    }
    /// A column that holds this field, or a sum of it, in the member's type.
    template <class Row, class Member>
    Member get(Member Row::*, int column) const
    {
        // The member's type is the field's: an int has no decimals, a `Decimal` those of its field.
        if constexpr (std::integral<Member> && !std::same_as<Member, bool>)
            return Member(integer(column));
        else
            return get<Member>(column);
    }
    /// A column of whole numbers that is no field: a record number, a count.
    qint64 whole(int column) const { return integer(column); }
    /// A column's UTF-8 bytes without a copy; valid until the next row.
    std::string_view bytes(int column) const;
    /// A column that holds this field.
    Value value(int column, const FieldSpec& field) const;
    /// Fills a row from the columns `recno`, `deleted` and all fields, as `column_list` names them, from `first` on.
    void load(const RowType& type, void* row, int first = 0) const;
    template <DescribedRow Row>
    Row row(int first = 0) const
    {
        Row result;
        load(Row::row_type(), &result, first);
        return result;
    }

    int column_count() const;
    QString column_name(int column) const;

private:
    qint64 integer(int column) const;
    QString text(int column) const;

    Connection& connection_;
    Connection::Shelf* shelf_;
    sqlite3_stmt* statement_ = nullptr;
    int bound_ = 0;
    OpenWork open_;
};

/// The columns that `Statement::row` reads, each qualified by a table's alias. They number the fields plus two.
std::string column_list(const RowType& type, const std::string& alias);

} // namespace qal
