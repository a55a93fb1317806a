/*
 * Keeps each table's structure in SQLite's own catalogue: a field's type, width and decimals are
 * written into the declared type of its column and parsed back out of it. Comparing a stored table
 * with its definition and converting it both start from that parsed list. Conversion sets the old
 * table aside, creates the defined one and moves the live rows, all in one write transaction.
 * Indexes get their names and expressions from the tag, in the spelling that the queries in
 * selection.cpp repeat.
 */
#include "platform/store/schema.h"

#include "platform/values/error.h"

#include <QRegularExpression>

#include <algorithm>

namespace qal {
namespace {

/// The declared type gives SQLite the column's affinity and keeps the field's width and decimals for verification.
QString declared_type(const FieldSpec& field)
{
    // SQLite reads the affinity from the name: "INT" anywhere in it means integers, otherwise
    // "TEXT" means text. A number 10 wide with 2 decimals becomes INTEGER(10,2).
    switch (field.type) {
    case FieldType::number:
        return QString("INTEGER(%1,%2)").arg(field.width).arg(field.decimals);
    case FieldType::logical:
        return "LOGICAL_INTEGER";
    case FieldType::date:
        return "DATE_TEXT";
    case FieldType::time:
        return "TIME_TEXT";
    case FieldType::memo:
        return "MEMO_TEXT";
    case FieldType::text:
        break;
    }
    return QString("TEXT(%1)").arg(field.width);
}

FieldSpec field_from(const QString& name, const QString& type)
{
    // Reads back the sized types: INTEGER(10,2) gives a number with 10 and 2, while TEXT(30) has
    // no third part, and its empty capture converts to 0 decimals.
    static const QRegularExpression sized(R"(^(TEXT|INTEGER)\((\d+)(?:,(\d))?\)$)");
    if (const auto match = sized.match(type); match.hasMatch())
        return {name, match.captured(1) == "TEXT" ? FieldType::text : FieldType::number, match.captured(2).toInt(),
                match.captured(3).toInt()};
    // These types declare no width, so each candidate is spelled by declared_type and compared,
    // which keeps writing and reading in step.
    for (const FieldSpec& field :
         {FieldSpec{name, FieldType::date, field::D::width}, FieldSpec{name, FieldType::time, field::T::width},
          FieldSpec{name, FieldType::logical, field::L::width}})
        if (declared_type(field) == type)
            return field;
    // MEMO_TEXT ends here, and so does any declaration that fits nothing above.
    return {name, FieldType::memo, field::M::width};
}

bool has_object(const Database& database, const char* type, const QString& name)
{
    return database.sql("SELECT 1 FROM sqlite_schema WHERE type=? AND name=? COLLATE NOCASE", type, name).next();
}

// source() in selection.cpp spells the same prefix for INDEXED BY, so the two must change
// together.
std::string index_name(const AnyTag& tag)
{
    return std::string("ix_") + tag.name;
}

bool has_column(const Database& database, const QString& table, const char* column)
{
    return database.sql("SELECT 1 FROM pragma_table_info(?) WHERE name=?", table, column).next();
}

} // namespace

bool has_table(const Database& database, const QString& name)
{
    return has_object(database, "table", name);
}

std::vector<FieldSpec> stored_fields(const Database& database, const QString& name)
{
    std::vector<FieldSpec> fields;
    Statement columns = database.sql(
        "SELECT lower(name), upper(type) FROM pragma_table_info(?) WHERE name NOT IN ('recno','deleted')", name);
    while (columns.next())
        fields.push_back(field_from(columns.get<QString>(0), columns.get<QString>(1)));
    return fields;
}

bool matches_definition(const Database& database, const AnyTable& table)
{
    return stored_fields(database, table.name) == table.row_type().specs() &&
           has_column(database, table.name, "recno") && has_column(database, table.name, "deleted");
}

void create_table(Database& database, const AnyTable& table)
{
    // The rowid is named, or a VACUUM could renumber the records.
    std::string sql =
        "CREATE TABLE " + quoted(table.name) + " (recno INTEGER PRIMARY KEY, deleted INTEGER NOT NULL DEFAULT 0";
    for (const RowField& field : table.row_type().fields) {
        // Columns refuse NULL, so an empty field is 0 or an empty text; dates and times count as
        // texts here.
        const bool is_number = field.type == FieldType::number || field.type == FieldType::logical;
        sql += ", " + quoted(field.name) + ' ' + declared_type(field).toStdString() + " NOT NULL DEFAULT " +
               (is_number ? "0" : "''");
    }
    database.sql(sql + ')').run();
}

void insert_rows_by_name(Database& database, const AnyTable& table, std::span<const FieldSpec> fields,
                         std::span<const std::vector<Value>> rows)
{
    const RowType& type = table.row_type();
    // recno is not among the columns, so SQLite assigns it. No transaction is opened here: a
    // caller that wants all the rows or none must hold one.
    std::string insertion = "INSERT INTO " + quoted(table.name) + "(deleted";
    std::string values = ") VALUES(0";
    // The place of each of the table's fields among the given ones; -1 for a field that stays empty.
    std::vector<qsizetype> places;
    for (const RowField& field : type.fields) {
        insertion += ',' + quoted(field.name);
        values += ",?";
        const auto given = std::ranges::find_if(
            fields, [&](const FieldSpec& other) { return other.name.compare(field.name, Qt::CaseInsensitive) == 0; });
        // Table fields a, b, c with the given names C, A yield the places 1, -1, 0.
        places.push_back(given == fields.end() ? -1 : given - fields.begin());
    }
    const std::string text = insertion + values + ')';
    for (const std::vector<Value>& row : rows) {
        Statement statement = database.sql(text);
        for (size_t index = 0; index < places.size(); ++index)
            statement.bind(fit_to_field(places[index] < 0 ? Value() : row[size_t(places[index])], type.fields[index]));
        statement.run();
    }
}

void convert_table(Database& database, const AnyTable& table)
{
    Transaction transaction = database.write();
    // This list and the check for "deleted" go by the table's name, so both must precede the
    // renaming.
    const std::vector<FieldSpec> fields = stored_fields(database, table.name);
    // The constant lets each field follow with a comma and shifts the values by one, hence index +
    // 1 below.
    std::string select = "SELECT 0";
    for (const FieldSpec& field : fields)
        select += ',' + quoted(field.name);
    select += has_column(database, table.name, "deleted") ? " FROM former WHERE deleted=0" : " FROM former";

    database.sql("ALTER TABLE " + quoted(table.name) + " RENAME TO former").run();
    create_table(database, table);
    std::vector<Value> values(fields.size());
    for (Statement rows = database.sql(select + " ORDER BY rowid"); rows.next();) {
        for (size_t index = 0; index < fields.size(); ++index)
            values[index] = rows.value(int(index) + 1, fields[index]);
        database.insert_by_name(table, fields, values);
    }
    // The old indexes moved with the renamed table and hold their names until it goes.
    // create_index run any earlier would find them and build nothing.
    database.sql("DROP TABLE former").run();
    transaction.commit();
}

bool has_index(const Database& database, const AnyTag& tag)
{
    return has_object(database, "index", QString::fromStdString(index_name(tag)));
}

void create_index(Database& database, const AnyTag& tag)
{
    // IF NOT EXISTS goes by the name alone: when a tag's definition changes, the old index stays
    // until drop_index removes it.
    std::string sql = "CREATE INDEX IF NOT EXISTS " + index_name(tag) + " ON " + quoted(tag.table.name) + " (";
    for (const KeyPart& part : tag.key())
        sql += key_expression(part, quoted(part.field().name)) + ',';
    // The record number comes before the carried fields, so that it still breaks the key's ties in the index and
    // an order by key and record number needs no sorting.
    if (!tag.carried.empty())
        sql += "recno,deleted,";
    for (const KeyPart& part : tag.carried)
        sql += quoted(part.field().name) + ',';
    sql.back() = ')';
    if (tag.condition.value)
        sql += " WHERE " + tag_condition(tag);
    database.sql(sql).run();
}

void drop_index(Database& database, const AnyTag& tag)
{
    database.sql("DROP INDEX IF EXISTS " + index_name(tag)).run();
}

QStringList integrity_faults(const Database& database)
{
    QStringList faults;
    try {
        for (Statement check = database.sql("PRAGMA integrity_check"); check.next();)
            faults << check.get<QString>(0);
    } catch (const Error& error) {
        // Damage can stop the check itself; the faults listed so far stay and the message joins
        // them.
        if (error.kind() != ErrorKind::damaged)
            throw;
        faults << error.message();
    }
    // A sound file gives the single row "ok", removed so that an empty list means no faults.
    faults.removeAll("ok");
    return faults;
}

} // namespace qal
