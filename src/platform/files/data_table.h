#pragma once

#include "platform/files/reading.h"
#include "platform/values/row.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace qal {

/// A table whose fields are known only at run time; each row has one value per field.
struct DataTable {
    std::vector<FieldSpec> fields;
    std::vector<std::vector<Value>> rows;
    /// The number of the line or record from which each row was read; none for rows made otherwise.
    std::vector<qint64> places;

    /// The place of the field of this name in any letter case; -1 when there is none.
    int column_of(QStringView name) const;

    /// The rows as structs, by field name: texts are cut, missing fields stay empty, a number too wide throws.
    template <DescribedRow Row>
    std::vector<Row> as() const
    {
        std::vector<Row> result(rows.size());
        if (auto fault = fill(Row::row_type(), [&](size_t index) -> void* { return &result[index]; }))
            throw fault->error;
        return result;
    }

    /// The same for rows read from `file`, which is refused at the first row with a number too wide.
    template <DescribedRow Row>
    Read<std::vector<Row>> as(const InputFile& file, FilePart part) const
    {
        std::vector<Row> result(rows.size());
        if (auto fault = fill(Row::row_type(), [&](size_t index) -> void* { return &result[index]; }))
            return refusal(file, part, *fault);
        return result;
    }

private:
    /// A value that does not fit its field, and the row that holds it.
    struct Misfit {
        size_t row;
        Error error;
    };

    std::optional<Misfit> fill(const RowType& type, const std::function<void*(size_t)>& row_at) const;
    Unreadable refusal(const InputFile& file, FilePart part, const Misfit& misfit) const;
};

/// What the file writers take: a DataTable or a vector of row structs, which must outlive the view.
class TableView {
public:
    TableView(const DataTable& table);
    template <DescribedRow Row>
    TableView(const std::vector<Row>& rows)
        : TableView(Row::row_type().specs(), rows.size(),
                    [&rows](size_t row, size_t column) { return Row::row_type().fields[column].get(&rows[row]); })
    {
    }

    /// The same rows with just these fields, in this order.
    TableView only(const QStringList& names) const;
    /// The same rows with that field as wide as a file's layout has it; a writer cuts its texts to the width.
    TableView resized(QStringView name, int width) const;

    const std::vector<FieldSpec>& fields() const { return fields_; }
    /// The count of rows.
    size_t size() const { return size_; }
    /// The place of the field of this name in any letter case; -1 when there is none.
    int column_of(QStringView name) const;
    Value at(size_t row, size_t column) const { return cell_(row, column); }

private:
    using Cell = std::function<Value(size_t row, size_t column)>;

    TableView(std::vector<FieldSpec> fields, size_t size, Cell cell);

    std::vector<FieldSpec> fields_;
    size_t size_;
    Cell cell_;
};

} // namespace qal
