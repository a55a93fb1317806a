/*
 * Splits a line with quoted fields, and builds a comma-separated file whose content is encoded
 * whole in memory before the old file is replaced.
 */
#include "platform/files/csv.h"

#include "platform/files/files.h"

namespace qal {
namespace {

QString cell_of(const Value& value)
{
    QString text = as_text(value);
    return std::holds_alternative<QString>(value) ? '"' + text.replace("\"", "\"\"") + '"' : text;
}

} // namespace

// Quotes switch the state wherever they stand and are dropped unless doubled inside a quoted part.
// With ; as separator, a;"b;""c" gives the fields a and b;"c, and an empty line gives one empty
// field.
QStringList quoted_fields(const QString& line, QChar separator)
{
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar character = line[at];
        if (character == u'"') {
            if (quoted && at + 1 < line.size() && line[at + 1] == u'"')
                fields.back() += line[++at];
            else
                quoted = !quoted;
        } else if (character == separator && !quoted) {
            fields.push_back({});
        } else {
            fields.back() += character;
        }
    }
    return fields;
}

void write_csv(const QString& path, const TableView& table, CodePage page)
{
    QByteArray content;
    QStringList cells;
    // Empties `cells` as it ends a line, so that the next row starts afresh.
    const auto end_line = [&] { content += encode(std::exchange(cells, {}).join(','), page) + "\r\n"; };

    for (const FieldSpec& field : table.fields())
        cells.append(field.name);
    end_line();
    for (size_t row = 0; row < table.size(); ++row) {
        for (size_t column = 0; column < table.fields().size(); ++column)
            cells.append(cell_of(table.at(row, column)));
        end_line();
    }
    replace_file(path, content);
}

} // namespace qal
