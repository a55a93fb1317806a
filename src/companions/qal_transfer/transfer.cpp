#include "companions/qal_transfer/transfer.h"

#include "companions/qal_transfer/mirror.h"
#include "platform/values/error.h"
#include "shell/book.h"
#include "shell/tables/journal.h"

#include <QDateTime>

#include <unordered_map>

namespace qal::transfer {
namespace {

/// Rows to a statement: enough to spare round trips, few enough for the server's packet and the book's parameters.
constexpr size_t rows_per_upload = 400;
constexpr size_t rows_per_insert = 100;
constexpr qint64 rows_per_count = 10'000;

Cell number_cell(qint64 number)
{
    return std::to_string(number);
}

Cell text_cell(const QString& text)
{
    return text.toStdString();
}

std::vector<Cell> client_year(const Order& order)
{
    return {number_cell(order.client), number_cell(order.year)};
}

std::optional<int> whole_number(const QString& text)
{
    bool number = false;
    const int value = text.toInt(&number);
    return number ? std::optional(value) : std::nullopt;
}

int as_number(const std::optional<std::string>& text)
{
    return text ? std::stoi(*text) : 0;
}

std::string joined(const std::vector<std::string>& parts, const std::string& between)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : between) + part;
    return text;
}

std::vector<std::string> field_names(const AnyTable& table)
{
    std::vector<std::string> names;
    for (const RowField& field : table.row_type().fields)
        names.push_back(Server::quoted(field.name));
    return names;
}

std::string placeholders(size_t count)
{
    std::string marks = "(";
    for (size_t place = 0; place < count; ++place)
        marks += place == 0 ? "?" : ",?";
    return marks + ')';
}

/// Writes rows of one table to the server, a statement for each few hundred.
class Upload {
public:
    Upload(Server& server, const AnyTable& table) : server_(server)
    {
        std::vector<std::string> columns{"qal_klient", "qal_rok", "qal_recno", "qal_nr", "qal_skrot", "qal_usuniety"};
        std::vector<std::string> updates;
        for (std::string& name : field_names(table))
            columns.push_back(std::move(name));
        for (size_t place = 3; place < columns.size(); ++place)
            updates.push_back(columns[place] + "=VALUES(" + columns[place] + ')');
        width_ = columns.size();
        head_ = "INSERT INTO " + server_name(table) + " (" + joined(columns, ",") + ") VALUES ";
        tail_ = " ON DUPLICATE KEY UPDATE " + joined(updates, ",");
    }

    void add(std::vector<Cell>&& row)
    {
        std::move(row.begin(), row.end(), std::back_inserter(cells_));
        if (++rows_ == rows_per_upload)
            flush();
    }

    void flush()
    {
        if (rows_ == 0)
            return;
        std::string sql = head_;
        const std::string marks = placeholders(width_);
        for (size_t row = 0; row < rows_; ++row)
            sql += (row == 0 ? "" : ",") + marks;
        server_.execute(sql + tail_, cells_);
        cells_.clear();
        rows_ = 0;
    }

private:
    Server& server_;
    size_t width_ = 0;
    std::string head_;
    std::string tail_;
    std::vector<Cell> cells_;
    size_t rows_ = 0;
};

struct Known {
    qint64 digest = 0;
    bool deleted = false;
};

qint64 send_table(const Book& book, Server& server, const Order& order, const AnyTable& table, int number,
                  qint64 carried, const RowCount& count)
{
    const RowType& type = table.row_type();
    const std::string name = server_name(table);
    std::unordered_map<qint64, Known> known;
    if (order.everything) {
        server.execute("DELETE FROM " + name + " WHERE qal_klient=? AND qal_rok=?", client_year(order));
    } else {
        Server::Rows rows(
            server, "SELECT qal_recno, qal_skrot, qal_usuniety FROM " + name + " WHERE qal_klient=? AND qal_rok=?",
            client_year(order));
        while (rows.next()) {
            known[std::stoll(std::string(*rows.at(0)))] = {std::stoll(std::string(*rows.at(1))), *rows.at(2) != "0"};
        }
    }

    // Debt collection leaves one kind of document behind, which then counts as gone from the book.
    const RowField* symbol =
        std::string_view(table.name) == ZAPISY.name && order.kind == Order::Kind::collection && order.left_out != u"XX"
            ? type.find(u"symbol")
            : nullptr;
    const std::string left_out = order.left_out.toStdString();
    int symbol_column = -1;

    Upload upload(server, table);
    qint64 sent = 0;
    Statement local = book.sql("SELECT " + column_list(type, "t") + " FROM " + table.name + " t ORDER BY t.recno");
    for (size_t place = 0; place < type.fields.size(); ++place) {
        if (&type.fields[place] == symbol)
            symbol_column = int(place) + 2;
    }
    const Cell number_text = number_cell(number);
    while (local.next()) {
        const qint64 recno = local.whole(0);
        const bool deleted = local.whole(1) != 0;
        if (symbol_column >= 0 && local.bytes(symbol_column) == left_out)
            continue;
        ServerRow row;
        row.reserve(type.fields.size());
        for (size_t place = 0; place < type.fields.size(); ++place) {
            const RowField& field = type.fields[place];
            const int column = int(place) + 2;
            const bool numeric = field.type == FieldType::number || field.type == FieldType::logical;
            row.push_back(server_cell(field, numeric ? std::string_view() : local.bytes(column),
                                      numeric ? local.whole(column) : 0));
        }
        const qint64 fingerprint = digest(row, deleted);
        if (const auto found = known.find(recno); found != known.end()) {
            const bool same = found->second.digest == fingerprint;
            known.erase(found);
            if (same)
                continue;
        }
        std::vector<Cell> cells = client_year(order);
        cells.push_back(number_cell(recno));
        cells.push_back(number_text);
        cells.push_back(number_cell(fingerprint));
        cells.push_back(number_cell(deleted ? 1 : 0));
        std::move(row.begin(), row.end(), std::back_inserter(cells));
        upload.add(std::move(cells));
        if (++sent % rows_per_count == 0 && count)
            count(carried + sent);
    }
    upload.flush();

    // What the book no longer holds stays on the server marked as deleted, so that a receiver drops it too.
    for (const auto& [recno, row] : known) {
        if (row.deleted)
            continue;
        std::vector<Cell> cells{number_text};
        for (Cell& cell : client_year(order))
            cells.push_back(std::move(cell));
        cells.push_back(number_cell(recno));
        server.execute(
            "UPDATE " + name + " SET qal_usuniety=1, qal_nr=? WHERE qal_klient=? AND qal_rok=? AND qal_recno=?", cells);
        ++sent;
    }
    return sent;
}

qint64 receive_table(Book& book, Server& server, const Order& order, const AnyTable& table, int from, int to,
                     bool everything, qint64 carried, const RowCount& count)
{
    const RowType& type = table.row_type();
    if (everything)
        book.sql(std::string("DELETE FROM ") + table.name).run();

    std::vector<std::string> names = field_names(table);
    std::vector<std::string> local_names{"recno", "deleted"};
    for (const RowField& field : type.fields)
        local_names.push_back('"' + field.name.toStdString() + '"');
    const std::string head =
        std::string("INSERT OR REPLACE INTO ") + table.name + " (" + joined(local_names, ",") + ") VALUES ";
    const std::string marks = placeholders(local_names.size());

    std::vector<Cell> range = client_year(order);
    range.push_back(number_cell(from));
    range.push_back(number_cell(to));
    Server::Rows rows(server,
                      "SELECT qal_recno, qal_usuniety, " + joined(names, ",") + " FROM " + server_name(table) +
                          " WHERE qal_klient=? AND qal_rok=? AND qal_nr>? AND qal_nr<=? ORDER BY qal_recno",
                      range);

    // The rows of a statement are kept as the server gave them until it is run.
    std::vector<std::vector<std::optional<std::string>>> pending;
    qint64 received = 0;
    const auto write = [&] {
        if (pending.empty())
            return;
        std::string sql = head;
        for (size_t row = 0; row < pending.size(); ++row)
            sql += (row == 0 ? "" : ",") + marks;
        Statement insert = book.sql(sql);
        for (const auto& row : pending) {
            insert.bind(Number{std::stoll(*row[0]), 0});
            insert.bind(Number{*row[1] != "0" ? 1 : 0, 0});
            for (size_t place = 0; place < type.fields.size(); ++place) {
                const RowField& field = type.fields[place];
                const std::optional<std::string>& cell = row[place + 2];
                if (field.type == FieldType::number || field.type == FieldType::logical)
                    insert.bind(Number{cell ? units_of(*cell, field.decimals) : 0, 0});
                else
                    insert.bind_utf8(cell ? std::string_view(*cell) : std::string_view());
            }
        }
        insert.run();
        pending.clear();
    };
    while (rows.next()) {
        std::vector<std::optional<std::string>> row;
        row.reserve(size_t(rows.columns()));
        for (int column = 0; column < rows.columns(); ++column) {
            const auto cell = rows.at(column);
            row.push_back(cell ? std::optional(std::string(*cell)) : std::nullopt);
        }
        pending.push_back(std::move(row));
        if (pending.size() == rows_per_insert)
            write();
        if (++received % rows_per_count == 0 && count)
            count(carried + received);
    }
    write();
    return received;
}

} // namespace

Result<Order> read_order(const QStringList& arguments, const std::function<QString()>& password)
{
    if (arguments.size() != 14)
        return Refusal{"Oczekiwano 14 argumentów: serwer baza użytkownik hasło numer rok folder typ zakres odbiorcy "
                       "dostawcy rok_bilansowy od do."};
    Order order{.server = arguments[0],
                .database = arguments[1],
                .user = arguments[2],
                .password = arguments[3] == u"-" ? password() : arguments[3],
                .folder = arguments[6],
                .customers = arguments[9],
                .suppliers = arguments[10],
                .fiscal_year = arguments[11],
                .first_day = arguments[12],
                .last_day = arguments[13]};
    const auto client = whole_number(arguments[4]);
    const auto year = whole_number(arguments[5]);
    if (!client || *client < 0 || *client > 9999)
        return Refusal{"Błędny numer klienta: " + arguments[4]};
    if (!year || *year < 1000 || *year > 9999)
        return Refusal{"Błędny rok: " + arguments[5]};
    order.client = *client;
    order.year = *year;
    if (!Server::is_plain_name(order.database))
        return Refusal{"Nazwa bazy danych może mieć tylko litery łacińskie, cyfry i znak \"_\": " + order.database};

    const QString& kind = arguments[7];
    if (kind == u"I" || kind == u"E" || kind == u"C") {
        order.kind = Order::Kind(kind[0].toLatin1());
        if (arguments[8] != u"INC" && arguments[8] != u"ALL")
            return Refusal{"Zakres transferu to INC albo ALL, a nie: " + arguments[8]};
        order.everything = arguments[8] == u"ALL";
    } else if (kind == u"W") {
        order.kind = Order::Kind::collection;
        order.left_out = arguments[8].trimmed().isEmpty() ? QString("XX") : arguments[8].trimmed();
    } else {
        return Refusal{"Typ transferu to I, E, W albo C, a nie: " + kind};
    }
    return order;
}

void use_database(Server& server, const QString& database, bool create)
{
    const std::string name = Server::quoted(database);
    if (create)
        server.execute("CREATE DATABASE IF NOT EXISTS " + name + " CHARACTER SET utf8mb4 COLLATE utf8mb4_bin");
    server.execute("USE " + name);
    for (const std::string& statement : layout_statements())
        server.execute(statement);
}

Outcome send(const Book& book, Server& server, const Order& order, const RowCount& count)
{
    server.execute("START TRANSACTION");
    const int number = as_number(
        server.single("SELECT COALESCE(MAX(qal_nr),0)+1 FROM qal_transfery WHERE qal_klient=? AND qal_rok=? FOR UPDATE",
                      client_year(order)));
    Outcome outcome{.number = number};
    {
        const Transaction reading = book.read();
        for (const AnyTable& table : mirrored_tables())
            outcome.rows += send_table(book, server, order, table, number, outcome.rows, count);
    }
    std::vector<Cell> batch = client_year(order);
    for (Cell cell :
         {number_cell(number), Cell(std::string(1, char(order.kind))), text_cell(order.everything ? "ALL" : "INC"),
          text_cell(order.customers), text_cell(order.suppliers), text_cell(order.fiscal_year),
          text_cell(order.first_day), text_cell(order.last_day), number_cell(outcome.rows)})
        batch.push_back(std::move(cell));
    server.execute("INSERT INTO qal_transfery (qal_klient, qal_rok, qal_nr, typ, zakres, odbiorcy, dostawcy, "
                   "rok_bilansowy, okres_od, okres_do, wierszy, wyslano) VALUES (?,?,?,?,?,?,?,?,?,?,?,NOW())",
                   batch);
    server.execute("COMMIT");
    return outcome;
}

Result<Outcome> receive(Book& book, Server& server, const Order& order, const RowCount& count)
{
    const auto last =
        server.single("SELECT MAX(qal_nr) FROM qal_transfery WHERE qal_klient=? AND qal_rok=?", client_year(order));
    if (!last || last->empty())
        return Refusal{"Na serwerze nie ma danych klienta nr " + QString::number(order.client) + " za rok " +
                       QString::number(order.year) + '.'};
    const int to = std::stoi(*last);
    int from = order.everything
                   ? 0
                   : as_number(server.single("SELECT qal_nr FROM qal_odbiory WHERE qal_klient=? AND qal_rok=?",
                                             client_year(order)));
    // A full transfer since then has taken away what no longer is, which only a full receipt takes away here too.
    std::vector<Cell> since = client_year(order);
    since.push_back(number_cell(from));
    const bool everything =
        from == 0 ||
        as_number(server.single("SELECT COUNT(*) FROM qal_transfery WHERE qal_klient=? AND qal_rok=? AND qal_nr>? "
                                "AND zakres='ALL'",
                                since)) > 0;
    if (everything)
        from = 0;

    Outcome outcome{.number = to};
    {
        Transaction writing = book.write();
        for (const AnyTable& table : mirrored_tables())
            outcome.rows += receive_table(book, server, order, table, from, to, everything, outcome.rows, count);
        writing.commit();
    }
    std::vector<Cell> receipt = client_year(order);
    receipt.push_back(number_cell(to));
    server.execute("INSERT INTO qal_odbiory (qal_klient, qal_rok, qal_nr, odebrano) VALUES (?,?,?,NOW()) "
                   "ON DUPLICATE KEY UPDATE qal_nr=VALUES(qal_nr), odebrano=VALUES(odebrano)",
                   receipt);
    return outcome;
}

} // namespace qal::transfer
