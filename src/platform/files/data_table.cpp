#include "platform/files/data_table.h"

#include "platform/values/error.h"

namespace qal {
namespace {

int find_column(const std::vector<FieldSpec>& fields, QStringView name)
{
    for (size_t column = 0; column < fields.size(); ++column)
        if (name.compare(fields[column].name, Qt::CaseInsensitive) == 0)
            return int(column);
    return -1;
}

} // namespace

int DataTable::column_of(QStringView name) const
{
    return find_column(fields, name);
}

void DataTable::fill(const RowType& type, const std::function<void*(size_t)>& row_at) const
{
    for (const RowField& field : type.fields) {
        const int column = column_of(field.name);
        for (size_t row = 0; column >= 0 && row < rows.size(); ++row)
            field.set(row_at(row), fit_to_field(rows[row].at(column), field));
    }
}

TableView::TableView(const DataTable& table)
    : TableView(table.fields, table.rows.size(),
                [&table](size_t row, size_t column) { return table.rows[row].at(column); })
{
}

TableView::TableView(std::vector<FieldSpec> fields, size_t size, Cell cell)
    : fields_(std::move(fields)), size_(size), cell_(std::move(cell))
{
}

int TableView::column_of(QStringView name) const
{
    return find_column(fields_, name);
}

TableView TableView::only(const QStringList& names) const
{
    std::vector<FieldSpec> fields;
    std::vector<size_t> columns;
    for (const QString& name : names) {
        const int column = column_of(name);
        if (column < 0)
            throw Error(ErrorKind::internal, QString("Tabela nie ma pola %1.").arg(name));
        fields.push_back(fields_[column]);
        columns.push_back(column);
    }
    return {fields, size_, [cell = cell_, columns](size_t row, size_t column) { return cell(row, columns[column]); }};
}

} // namespace qal
