#include "companions/qal_transfer/mirror.h"

#include "companions/qal_transfer/sql_parts.h"
#include "platform/values/error.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "shell/tables/registers.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace qal::transfer {
namespace {

const auto tables = std::to_array<AnyTable>({ZAPISY, ZAP_DOD, KONTA, ADR_KNT, REJESTRY, R_SPRZED, R_ZAKUP, ADRESY});

std::string column_type(const FieldSpec& field)
{
    switch (field.type) {
    case FieldType::number:
        if (field.decimals == 0)
            return "BIGINT NOT NULL";
        return "DECIMAL(" + std::to_string(std::max(field.width, field.decimals + 2)) + ',' +
               std::to_string(field.decimals) + ") NOT NULL";
    case FieldType::logical:
        return "TINYINT NOT NULL";
    case FieldType::date:
        return "DATE NULL";
    case FieldType::time:
        return "DATETIME NULL";
    case FieldType::memo:
        return "MEDIUMTEXT NOT NULL";
    case FieldType::text:
        break;
    }
    return "VARCHAR(" + std::to_string(std::max(field.width, 1)) + ") NOT NULL";
}

/// Refuses a table of the server that lacks a column of the book's. An incremental sending that finds nothing changed
/// would never name the columns, and would record a transfer that the table cannot hold.
void check_columns(Server& server, const AnyTable& table)
{
    QStringList held;
    Server::Rows columns(server,
                         "SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=DATABASE() AND "
                         "TABLE_NAME=?",
                         {QString::fromLatin1(table.name).toLower().toStdString()});
    while (columns.next())
        held << QString::fromUtf8(columns.at(0).value_or(std::string_view())).toLower();
    for (const RowField& field : table.row_type().fields) {
        if (!held.contains(field.name.toLower()))
            throw Error(ErrorKind::damaged, "Tabela " + QString::fromLatin1(table.name).toLower() +
                                                " na serwerze bazy danych nie ma kolumny " + field.name + '.');
    }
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
            columns.push_back(Server::quoted(field.name) + ' ' + column_type(field));
        std::string sql = "CREATE TABLE IF NOT EXISTS " + server_name(table) + " (" + joined(columns, ", ") +
                          ", PRIMARY KEY (" + joined(key, ", ") +
                          "), KEY po_transferze (qal_klient, qal_rok, qal_nr)) "
                          "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin";
        statements.push_back(std::move(sql));
    }
    return statements;
}

void use_database(Server& server, const QString& database, bool create)
{
    const std::string name = Server::quoted(database);
    if (create)
        server.execute("CREATE DATABASE IF NOT EXISTS " + name + " CHARACTER SET utf8mb4 COLLATE utf8mb4_bin");
    server.execute("USE " + name);
    for (const std::string& statement : layout_statements())
        server.execute(statement);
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

qint64 units_of(std::string_view number, int decimals)
{
    const auto wrong = [number] {
        return Error(ErrorKind::damaged, "Serwer bazy danych podał liczbę w złej postaci: " +
                                             QString::fromUtf8(number.data(), qsizetype(number.size())));
    };
    std::string_view rest = number;
    const bool negative = !rest.empty() && rest.front() == '-';
    if (negative)
        rest.remove_prefix(1);
    const size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    if (whole.empty() || fraction.size() > size_t(decimals))
        throw wrong();
    qint64 units = 0;
    const auto take = [&](char digit) {
        if (digit < '0' || digit > '9')
            throw wrong();
        units = units * 10 + (digit - '0');
    };
    for (const char digit : whole)
        take(digit);
    for (int place = 0; place < decimals; ++place)
        take(size_t(place) < fraction.size() ? fraction[size_t(place)] : '0');
    return negative ? -units : units;
}

} // namespace qal::transfer
