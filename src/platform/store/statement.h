#pragma once

#include "platform/store/connection.h"

#include <string_view>

namespace qal {

/// One SQL statement with bound parameters, for what a `Query` cannot say: joins, groups, the tightest loops.
/// Numbers are stored scaled by their decimals, and rows with `deleted` = 1 are the caller's to leave out.
///
///     auto sums = book.sql("SELECT konto, sum(kwota) FROM ZAPISY WHERE rok = ? AND NOT deleted GROUP BY 1", 2025);
///     while (sums.next())
///         totals[sums.get<Account>(0)] = sums.get<Amount>(1);
class Statement {
public:
    Statement(Connection& connection, const std::string& sql);
    Statement(Statement&& other) noexcept;
    ~Statement();

    /// Gives the next parameter its value. A number is bound as its count of smallest units.
    Statement& bind(const Value& value);
    /// Moves to the next row of the result; false after the last.
    bool next();
    /// Runs the statement to its end and returns how many rows it changed.
    int run();

    /// A column of the current row as a text, whole number, decimal, date or time.
    template <class T>
    T get(int column) const
    {
        if constexpr (std::integral<T>)
            return T(integer(column));
        else if constexpr (requires { T::places; })
            return T::from_units(integer(column));
        else
            return value_as<T>(text(column));
    }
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
