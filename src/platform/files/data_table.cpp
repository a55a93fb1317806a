/*
 * Carries rows between run-time tables, row structs and file writers, matching fields by name in
 * any letter case. DataTable::fill sets the structs, and a misfit it returns is either thrown or
 * turned by refusal into a message with a place in the file. TableView copies no rows: it fetches
 * a value through a function when asked, and views derived from it reuse that function.
 */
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

// Goes field by field, so a misfit in row 5 of the first field is returned before one in row 2 of
// the second.
std::optional<DataTable::Misfit> DataTable::fill(const RowType& type, const std::function<void*(size_t)>& row_at) const
{
    for (const RowField& field : type.fields) {
        const int column = column_of(field.name);
        for (size_t row = 0; column >= 0 && row < rows.size(); ++row) {
            try {
                field.set(row_at(row), fit_to_field(rows[row].at(column), field));
            } catch (const Error& error) {
                if (error.kind() != ErrorKind::overflow)
                    throw;
                return Misfit{row, error};
            }
        }
    }
    return std::nullopt;
}

Unreadable DataTable::refusal(const InputFile& file, FilePart part, const Misfit& misfit) const
{
    // Without a recorded place rows count from 1, so row 0 is reported as 1.
    const qint64 place = misfit.row < places.size() ? places[misfit.row] : qint64(misfit.row) + 1;
    return Unreadable::at(file, part, place, misfit.error.message());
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
    // Asking for c and a of the fields a, b, c makes `columns` {2, 0}, so column 0 of the new view
    // reads column 2 of the old.
    return {fields, size_, [cell = cell_, columns](size_t row, size_t column) { return cell(row, columns[column]); }};
}

TableView TableView::resized(QStringView name, int width) const
{
    const int column = column_of(name);
    if (column < 0)
        throw Error(ErrorKind::internal, QString("Tabela nie ma pola %1.").arg(name));
    TableView view = *this;
    // Changes just the declared width; `at` still returns the value uncut.
    view.fields_[column].width = width;
    return view;
}

} // namespace qal
