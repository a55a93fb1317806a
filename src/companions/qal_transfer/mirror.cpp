#include "companions/qal_transfer/mirror.h"

#include "companions/qal_transfer/sql_parts.h"
#include "platform/values/error.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "shell/tables/registers.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <map>

namespace qal::transfer {
namespace {

const auto tables = std::to_array<AnyTable>({ZAPISY, ZAP_DOD, KONTA, ADR_KNT, REJESTRY, R_SPRZED, R_ZAKUP, ADRESY});

/// A column's type as the server describes it: its name in small letters, and its length in characters or its
/// digits, and its decimals.
struct ColumnType {
    std::string name;
    qint64 size = 0;
    qint64 decimals = 0;

    std::string text() const
    {
        if (name == "varchar")
            return name + '(' + std::to_string(size) + ')';
        if (name == "decimal")
            return name + '(' + std::to_string(size) + ',' + std::to_string(decimals) + ')';
        return name;
    }
};

/// The type that our layout gives a field.
ColumnType column_type(const FieldSpec& field)
{
    switch (field.type) {
    case FieldType::number:
        if (field.decimals == 0)
            return {"bigint"};
        return {"decimal", std::max(field.width, field.decimals + 2), field.decimals};
    case FieldType::logical:
        return {"tinyint"};
    case FieldType::date:
        return {"date"};
    case FieldType::time:
        return {"datetime"};
    case FieldType::memo:
        return {"mediumtext"};
    case FieldType::text:
        break;
    }
    return {"varchar", std::max(field.width, 1)};
}

std::string column_definition(const FieldSpec& field)
{
    std::string type = column_type(field).text();
    for (char& letter : type)
        letter = char(std::toupper(static_cast<unsigned char>(letter)));
    const bool may_be_empty = field.type == FieldType::date || field.type == FieldType::time;
    return type + (may_be_empty ? " NULL" : " NOT NULL");
}

/// Whether the server's column holds every value of ours and no longer one: the same type, a text or a number no
/// wider than ours. A narrower one is left to the server's strict mode, which refuses a value that does not fit.
bool fits(const ColumnType& held, const ColumnType& ours)
{
    if (ours.name == "mediumtext")
        return held.name == "mediumtext" || held.name == "text" || held.name == "tinytext";
    if (held.name != ours.name)
        return false;
    if (ours.name == "decimal")
        return held.decimals == ours.decimals && held.size <= ours.size;
    return held.size <= ours.size;
}

/// Refuses a table of the server that lacks a column of the book's, or has one of another type or wider than ours.
/// An incremental sending that finds nothing changed would never name the columns, and would record a transfer that
/// the table cannot hold; a receipt would size its buffers by a column that the server may have made 4 GB wide.
void check_columns(Server& server, const AnyTable& table)
{
    const QString name = QString::fromLatin1(table.name).toLower();
    std::map<QString, ColumnType> held;
    Server::Rows columns(server,
                         "SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE "
                         "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=?",
                         {name.toStdString()}, {256, 64, number_bytes, number_bytes, number_bytes});
    while (columns.next()) {
        ColumnType type{QString::fromUtf8(columns.at(1).value_or(std::string_view())).toLower().toStdString()};
        // A length or precision that is no number leaves the column unlike ours, and so refused.
        const auto size = columns.at(type.name == "decimal" ? 3 : 2);
        type.size = size ? parsed_units(*size, 0).value_or(std::numeric_limits<qint64>::max()) : 0;
        if (const auto decimals = columns.at(4); decimals && type.name == "decimal")
            type.decimals = parsed_units(*decimals, 0).value_or(-1);
        held[QString::fromUtf8(columns.at(0).value_or(std::string_view())).toLower()] = std::move(type);
    }
    if (held.empty())
        throw Error(ErrorKind::missing, "Na serwerze bazy danych nie ma tabeli " + name + '.');
    const auto check = [&](const QString& column, const ColumnType& ours) {
        const auto found = held.find(column.toLower());
        if (found == held.end())
            throw Error(ErrorKind::damaged,
                        "Tabela " + name + " na serwerze bazy danych nie ma kolumny " + column + '.');
        if (!fits(found->second, ours))
            throw Error(ErrorKind::damaged,
                        "Tabela " + name + " na serwerze bazy danych ma kolumnę " + column +
                            " innego typu niż księga: " + QString::fromStdString(found->second.text()) + " zamiast " +
                            QString::fromStdString(ours.text()) + '.');
    };
    for (const LeadColumn& column : lead_columns) {
        QString type = QString::fromLatin1(column.type).toLower();
        check(QString::fromLatin1(column.name), {type.toStdString()});
    }
    for (const RowField& field : table.row_type().fields)
        check(field.name, column_type(field));
}

/// Refuses a database that lacks a table of the transfer's, before anything is read from it.
void check_table(Server& server, const QString& name)
{
    if (!single_number(server,
                       "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA=DATABASE() AND "
                       "TABLE_NAME=?",
                       {name.toStdString()}, {"information_schema.TABLES", "COUNT(*)"})
             .value_or(0))
        throw Error(ErrorKind::missing,
                    "Na serwerze bazy danych nie ma tabeli " + name + ": nikt jeszcze nie wysłał tam danych.");
}

} // namespace

std::span<const AnyTable> mirrored_tables()
{
    return tables;
}

std::string server_name(const AnyTable& table)
{
    return Server::quoted(QString::fromLatin1(table.name).toLower());
}

std::vector<std::string> field_names(const AnyTable& table)
{
    std::vector<std::string> names;
    for (const RowField& field : table.row_type().fields)
        names.push_back(Server::quoted(field.name));
    return names;
}

std::vector<std::string> layout_statements()
{
    std::vector<std::string> statements{
        "CREATE TABLE IF NOT EXISTS qal_transfery ("
        "qal_klient INT NOT NULL, qal_rok INT NOT NULL, qal_nr INT NOT NULL, typ CHAR(1) NOT NULL, "
        "zakres VARCHAR(3) NOT NULL, odbiorcy VARCHAR(200) NOT NULL, dostawcy VARCHAR(200) NOT NULL, "
        "rok_bilansowy VARCHAR(20) NOT NULL, okres_od VARCHAR(8) NOT NULL, okres_do VARCHAR(8) NOT NULL, "
        "wierszy BIGINT NOT NULL, wyslano DATETIME NOT NULL, PRIMARY KEY (qal_klient, qal_rok, qal_nr)) "
        "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin",
        "CREATE TABLE IF NOT EXISTS qal_bloki ("
        "qal_klient INT NOT NULL, qal_rok INT NOT NULL, tabela VARCHAR(20) NOT NULL, blok BIGINT NOT NULL, "
        "skrot BIGINT UNSIGNED NOT NULL, wierszy BIGINT NOT NULL, PRIMARY KEY (qal_klient, qal_rok, tabela, blok)) "
        "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin",
        "CREATE TABLE IF NOT EXISTS qal_odbiory ("
        "qal_klient INT NOT NULL, qal_rok INT NOT NULL, qal_nr INT NOT NULL, odebrano DATETIME NOT NULL, "
        "PRIMARY KEY (qal_klient, qal_rok)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin"};
    for (const AnyTable& table : tables) {
        std::vector<std::string> columns;
        std::vector<std::string> key;
        for (const LeadColumn& column : lead_columns) {
            columns.push_back(column.name + std::string(" ") + column.type + " NOT NULL");
            if (column.key)
                key.emplace_back(column.name);
        }
        for (const RowField& field : table.row_type().fields)
            columns.push_back(Server::quoted(field.name) + ' ' + column_definition(field));
        std::string sql = "CREATE TABLE IF NOT EXISTS " + server_name(table) + " (" + joined(columns, ", ") +
                          ", PRIMARY KEY (" + joined(key, ", ") +
                          "), KEY po_transferze (qal_klient, qal_rok, qal_nr)) "
                          "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin";
        statements.push_back(std::move(sql));
    }
    return statements;
}

void use_strict_mode(Server& server)
{
    // Whatever the server's own mode: strict, so that a value that does not fit its column is refused instead of cut
    // or zeroed without a word, with no engine put in place of InnoDB, whose transaction keeps a sending whole, and
    // with none of the modes that read our statements otherwise (quotes, back slashes).
    server.execute("SET SESSION sql_mode='STRICT_ALL_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,NO_ENGINE_SUBSTITUTION'");
}

void use_database(Server& server, const QString& database, bool create)
{
    use_strict_mode(server);
    const std::string name = Server::quoted(database);
    if (create)
        server.execute("CREATE DATABASE IF NOT EXISTS " + name + " CHARACTER SET utf8mb4 COLLATE utf8mb4_bin");
    server.execute("USE " + name);
    // A receipt changes nothing on the server until its note of the receipt, so it makes no tables either.
    if (create) {
        for (const std::string& statement : layout_statements())
            server.execute(statement);
    } else {
        for (const char* own : {"qal_transfery", "qal_odbiory"})
            check_table(server, own);
    }
    for (const AnyTable& table : tables)
        check_columns(server, table);
}

Cell server_cell(const FieldSpec& field, std::string_view stored, qint64 number)
{
    switch (field.type) {
    case FieldType::number:
        return number_text(number, field.decimals);
    case FieldType::logical:
        return std::string(number != 0 ? "1" : "0");
    case FieldType::date:
    case FieldType::time:
        if (stored.empty())
            return std::nullopt;
        break;
    case FieldType::text:
    case FieldType::memo:
        break;
    }
    return std::string(stored);
}

std::string number_text(qint64 units, int decimals)
{
    if (decimals == 0)
        return std::to_string(units);
    const bool negative = units < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    std::string digits = std::to_string(magnitude);
    if (digits.size() <= size_t(decimals))
        digits.insert(0, size_t(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - size_t(decimals), 1, '.');
    return negative ? '-' + digits : digits;
}

size_t server_bytes(const FieldSpec& field)
{
    switch (field.type) {
    case FieldType::number:
    case FieldType::logical:
        return std::max(number_bytes, size_t(std::max(field.width, field.decimals + 2)) + 2);
    case FieldType::date:
    case FieldType::time:
        return number_bytes;
    case FieldType::memo:
        return mediumtext_bytes;
    case FieldType::text:
        break;
    }
    // A character of UTF-8 takes at most four bytes.
    return size_t(std::max(field.width, 1)) * 4;
}

} // namespace qal::transfer
