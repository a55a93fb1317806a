#pragma once

#include "platform/store/statement.h"
#include "platform/store/table.h"

#include <functional>
#include <optional>

namespace qal {

/// How `where` compares a field with a value.
enum class Is { equal, other_than, below, at_most, above, at_least, prefixed_by };

/// A field with a value for it.
struct FieldValue {
    const RowField* field;
    Value value;
};

/// What a `Query` has gathered, whatever its row type. It turns that into SQL and runs it.
struct Selection {
    enum class Marks { live, all, deleted };
    struct Condition {
        const RowField* field;
        Is comparison;
        Value value;
    };
    /// A place in the order: just past a row, or at it.
    struct Boundary {
        std::vector<Value> key;
        RecordNo recno;
        bool ascending;
        bool inclusive;
    };
    struct Term {
        const RowField* field;
        KeyPart form;
    };

    Selection(Connection& connection, const AnyTable& table);
    Selection(Connection& connection, const AnyTag& tag);

    /// Notes the row's place in the order as the point from which to go on.
    void start_at(const void* row, bool forwards, bool inclusive);
    /// Loads each selected row into `row` and calls `visit` until that returns false.
    void scan(void* row, const std::function<bool()>& visit) const;
    /// The statement that `scan` steps through: `recno`, `deleted` and the loaded fields, in their order. Throws for
    /// a `filter` or `limit`.
    Statement statement() const;
    /// An SQL aggregate such as "sum" of one field, or of all rows without a field. Ignores `filter` and `limit`.
    Value aggregate(const char* function, const RowField* field) const;
    /// Groups the selected rows by the values of these fields, in their order, and calls `visit` with each group's
    /// row: the fields, the count of rows, then the sums of `summed`. Throws for a `filter` or `limit`.
    void group(std::span<const RowField* const> keys, std::span<const RowField* const> summed,
               const std::function<void(const Statement&)>& visit) const;
    /// Sorts record numbers of the table into the order, whatever the other conditions.
    std::vector<RecordNo> sort(std::span<const RecordNo> records) const;
    /// Runs "UPDATE table SET assignments" on the selected rows and returns their count.
    int update(const std::string& assignments, const std::vector<Value>& values) const;

    Connection* connection;
    AnyTable table;
    std::optional<AnyTag> tag;
    std::vector<Term> key;                  ///< the tag's key
    std::optional<std::vector<Term>> order; ///< set when it is not the tag's
    std::vector<Value> equal;               ///< values of the first key parts
    std::optional<QString> prefix;          ///< how the next key part begins
    std::vector<Value> lowest, highest;     ///< bounds of the next key parts
    std::vector<Condition> conditions;
    std::optional<Boundary> boundary;
    std::vector<const RowField*> loaded; ///< the fields to load; none for all
    std::function<bool(const void*)> filter;
    Marks marks = Marks::live;
    bool descending = false;
    qint64 limit = -1;
};

/// A key part applied to an SQL operand: the very text that the tag's index is built on.
std::string key_expression(const KeyPart& part, std::string operand);
/// The SQL condition of a conditional tag; empty for any other.
std::string tag_condition(const AnyTag& tag);

} // namespace qal
