#include "companions/qal_transfer/server.h"

#include "platform/values/error.h"

#include <errmsg.h>
#include <mysql.h>

#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>

namespace qal::transfer {
namespace {

constexpr unsigned default_port = 3306;
constexpr unsigned connect_seconds = 15;

/// Binds the cells as texts or NULLs; the binds point into `cells`, which must outlive their use.
std::vector<MYSQL_BIND> binds_of(const std::vector<Cell>& cells, std::vector<unsigned long>& lengths)
{
    std::vector<MYSQL_BIND> binds(cells.size());
    lengths.resize(cells.size());
    for (size_t place = 0; place < cells.size(); ++place) {
        MYSQL_BIND& bind = binds[place];
        std::memset(&bind, 0, sizeof bind);
        if (!cells[place]) {
            bind.buffer_type = MYSQL_TYPE_NULL;
            continue;
        }
        bind.buffer_type = MYSQL_TYPE_STRING;
        bind.buffer = const_cast<char*>(cells[place]->data());
        lengths[place] = static_cast<unsigned long>(cells[place]->size());
        bind.buffer_length = lengths[place];
        bind.length = &lengths[place];
    }
    return binds;
}

/// The name that our own LOAD DATA statements give their local file.
constexpr std::string_view local_name = "qal";

/// The local file of LOAD DATA is the data of the load under way, served from memory. Whatever else the server asks
/// for, and anything it asks for outside a load, is refused: the library's own handler would read any file that the
/// process may read and hand it to whoever answers a query.
int open_local(void** state, const char* name, void* data)
{
    auto& local = *static_cast<Server::LocalFile*>(data);
    *state = &local;
    if (!local.pending || name != local_name) {
        local.refused = name;
        return 1;
    }
    local.refused.clear();
    return 0;
}

int read_local(void* state, char* buffer, unsigned int size)
{
    std::string_view& left = *static_cast<Server::LocalFile*>(state)->pending;
    const size_t taken = std::min<size_t>(size, left.size());
    std::memcpy(buffer, left.data(), taken);
    left.remove_prefix(taken);
    return static_cast<int>(taken);
}

void end_local(void*) {}

int local_error(void* state, char* message, unsigned int size)
{
    const auto& local = *static_cast<const Server::LocalFile*>(state);
    const std::string words = local.refused.empty()
                                  ? std::string("local data")
                                  : "Serwer bazy danych zażądał pliku, którego program nie wysyła: " + local.refused;
    std::snprintf(message, size, "%s", words.c_str());
    return CR_UNKNOWN_ERROR;
}

/// The client library's codes for a line that failed: the server went silent past the time-out, dropped the line, or
/// never answered the connection. The library gives a time-out no code of its own, and which of these it gives
/// depends on where the call was waiting.
bool line_failed(unsigned code)
{
    return code == CR_SERVER_LOST || code == CR_SERVER_GONE_ERROR || code == CR_SERVER_LOST_EXTENDED ||
           code == CR_CONN_HOST_ERROR || code == CR_ERR_NET_READ || code == CR_ERR_NET_WRITE;
}

/// The server's answers that mean it does not take local data.
bool refuses_local_data(unsigned code)
{
    return code == 1148 || code == 3948 || code == 2068 || code == 4166;
}

} // namespace

struct Server::Rows::Prepared {
    MYSQL_STMT* statement = nullptr;
    std::vector<Cell> cells;
    std::vector<unsigned long> cell_lengths;
    std::vector<MYSQL_BIND> results;
    std::vector<std::vector<char>> buffers;
    std::vector<unsigned long> lengths;
    std::vector<my_bool> nulls;
    std::vector<my_bool> errors;
    std::vector<QString> names;
    std::vector<QString> tables; ///< of each column, empty for a computed one
};

Server::Server(const QString& address, const QString& user, const QString& password, unsigned silence)
    : address_(address), silence_(silence)
{
    connection_ = mysql_init(nullptr);
    if (!connection_)
        throw Error(ErrorKind::internal, "Brak pamięci na połączenie z serwerem bazy danych.");
    mysql_options(connection_, MYSQL_OPT_CONNECT_TIMEOUT, &connect_seconds);
    mysql_options(connection_, MYSQL_OPT_READ_TIMEOUT, &silence_);
    mysql_options(connection_, MYSQL_OPT_WRITE_TIMEOUT, &silence_);
    mysql_options(connection_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // TLS whenever the server offers it, so that the book and the login never cross the network in clear to a server
    // that could have encrypted them; a server without it is still served. The offices' servers carry certificates
    // of their own making, which no authority has signed, so the certificate is not checked.
    mysql_ssl_set(connection_, nullptr, nullptr, nullptr, nullptr, nullptr);
    const my_bool check_certificate = 0;
    mysql_options(connection_, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &check_certificate);
    const unsigned local_data = 1;
    mysql_options(connection_, MYSQL_OPT_LOCAL_INFILE, &local_data);
    mysql_set_local_infile_handler(connection_, open_local, read_local, end_local, local_error, &local_file_);

    QString host = address.trimmed();
    unsigned port = default_port;
    if (const qsizetype colon = host.lastIndexOf(u':'); colon > 0 && !host.contains(u']')) {
        bool number = false;
        port = host.mid(colon + 1).toUInt(&number);
        if (!number || port == 0 || port > 65535) {
            mysql_close(std::exchange(connection_, nullptr));
            throw Error(ErrorKind::bad_format, "Błędny numer portu serwera: " + host.mid(colon + 1));
        }
        host.truncate(colon);
    }
    const QByteArray host_bytes = host.toUtf8();
    const QByteArray user_bytes = user.toUtf8();
    const QByteArray password_bytes = password.toUtf8();
    ask();
    if (!mysql_real_connect(connection_, host_bytes.constData(), user_bytes.constData(), password_bytes.constData(),
                            nullptr, port, nullptr, 0)) {
        const QString words = QString::fromUtf8(mysql_error(connection_));
        const unsigned code = mysql_errno(connection_);
        mysql_close(connection_);
        connection_ = nullptr;
        fail("Nie można połączyć się z serwerem bazy danych " + address + '.', code, words);
    }
    connected_ = true;
}

Server::~Server()
{
    if (connection_)
        mysql_close(connection_);
}

void Server::fail(const QString& what) const
{
    fail(what, mysql_errno(connection_), QString::fromUtf8(mysql_error(connection_)));
}

void Server::fail(const QString& what, MYSQL_STMT* statement) const
{
    // A statement whose line failed while it was reading rows carries no error of its own: the connection has it.
    const bool own = mysql_stmt_errno(statement) != 0;
    const unsigned code = own ? mysql_stmt_errno(statement) : mysql_errno(connection_);
    const QString words = QString::fromUtf8(own ? mysql_stmt_error(statement) : mysql_error(connection_));
    mysql_stmt_close(statement);
    fail(what, code, words);
}

void Server::fail(const QString& what, unsigned code, const QString& words) const
{
    failed_code_ = code;
    // Whoever looks after the server needs its own words, so they follow ours, marked as the server's.
    const QString told = words.trimmed().isEmpty() ? QString() : "\nSerwer odpowiedział: " + words.trimmed();
    if (line_failed(code)) {
        // Only the time waited tells a silence from a line that the server closed.
        const unsigned limit = connected_ ? silence_ : std::min(connect_seconds, silence_);
        const auto waited = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - asked_);
        if (waited >= std::chrono::seconds(limit))
            throw Error(ErrorKind::io,
                        "Serwer bazy danych " + address_ + " nie odpowiada od " + QString::number(waited.count()) +
                            " s. Transfer przerwano, nic nie zostało zmienione." + told,
                        {}, words);
        if (connected_)
            throw Error(ErrorKind::io,
                        "Serwer bazy danych " + address_ +
                            " zerwał połączenie. Transfer przerwano, nic nie zostało zmienione." + told,
                        {}, words);
    }
    throw Error(ErrorKind::io, what + told, {}, words);
}

void Server::ask() const
{
    asked_ = std::chrono::steady_clock::now();
}

void Server::execute(const std::string& sql)
{
    ask();
    if (mysql_real_query(connection_, sql.data(), static_cast<unsigned long>(sql.size())) != 0)
        fail("Serwer bazy danych odrzucił polecenie.");
    // A statement that gives rows is not for this call, but its rows must still be read off the line.
    if (MYSQL_RES* result = mysql_store_result(connection_))
        mysql_free_result(result);
}

bool Server::load(const std::string& sql, std::string_view data)
{
    local_file_.pending = &data;
    ask();
    const bool done = mysql_real_query(connection_, sql.data(), static_cast<unsigned long>(sql.size())) == 0;
    local_file_.pending = nullptr;
    if (!done) {
        if (refuses_local_data(mysql_errno(connection_)))
            return false;
        fail("Serwer bazy danych odrzucił dane.");
    }
    if (!data.empty())
        throw Error(ErrorKind::io, "Serwer bazy danych nie przyjął wszystkich danych.");
    return true;
}

bool Server::takes_local_data(const std::string& table)
{
    if (!local_data_)
        local_data_ = load("LOAD DATA LOCAL INFILE 'qal' INTO TABLE " + table, {});
    return *local_data_;
}

bool Server::answer_lost() const
{
    return line_failed(failed_code_);
}

std::optional<QString> Server::first_warning()
{
    if (mysql_warning_count(connection_) == 0)
        return std::nullopt;
    // Not a prepared statement: preparing one would clear the warnings that it is to read.
    const std::string sql = "SHOW WARNINGS LIMIT 1";
    ask();
    if (mysql_real_query(connection_, sql.data(), static_cast<unsigned long>(sql.size())) != 0)
        fail("Serwer bazy danych nie podał swoich ostrzeżeń.");
    MYSQL_RES* result = mysql_store_result(connection_);
    if (!result)
        fail("Serwer bazy danych nie podał swoich ostrzeżeń.");
    QString text;
    if (MYSQL_ROW row = mysql_fetch_row(result); row && mysql_num_fields(result) >= 3) {
        const unsigned long* lengths = mysql_fetch_lengths(result);
        text = QString::fromUtf8(row[2], qsizetype(std::min<unsigned long>(lengths[2], 512)));
    }
    mysql_free_result(result);
    return text.isEmpty() ? QString("(bez treści)") : text;
}

quint64 Server::execute(const std::string& sql, const std::vector<Cell>& cells)
{
    MYSQL_STMT* statement = mysql_stmt_init(connection_);
    if (!statement)
        fail("Serwer bazy danych odrzucił polecenie.");
    std::vector<unsigned long> lengths;
    std::vector<MYSQL_BIND> binds = binds_of(cells, lengths);
    ask();
    const bool done = mysql_stmt_prepare(statement, sql.data(), static_cast<unsigned long>(sql.size())) == 0 &&
                      (binds.empty() || !mysql_stmt_bind_param(statement, binds.data())) &&
                      mysql_stmt_execute(statement) == 0;
    if (!done)
        fail("Serwer bazy danych odrzucił polecenie.", statement);
    const quint64 changed = mysql_stmt_affected_rows(statement);
    mysql_stmt_close(statement);
    return changed;
}

std::optional<std::string> Server::single(const std::string& sql, const std::vector<Cell>& cells, size_t bytes)
{
    Rows rows(*this, sql, cells, {bytes});
    std::optional<std::string> first;
    while (rows.next()) {
        if (!first)
            first = std::string(rows.at(0).value_or(std::string_view()));
    }
    return first;
}

Server::Rows::Rows(Server& server, const std::string& sql, const std::vector<Cell>& cells,
                   const std::vector<size_t>& bytes)
    : server_(server), prepared_(new Prepared)
{
    Prepared& p = *prepared_;
    p.cells = cells;
    p.statement = mysql_stmt_init(server.connection_);
    if (!p.statement) {
        delete prepared_;
        server.fail("Serwer bazy danych odrzucił zapytanie.");
    }
    std::vector<MYSQL_BIND> binds = binds_of(p.cells, p.cell_lengths);
    server.ask();
    bool done = mysql_stmt_prepare(p.statement, sql.data(), static_cast<unsigned long>(sql.size())) == 0 &&
                (binds.empty() || !mysql_stmt_bind_param(p.statement, binds.data()));
    MYSQL_RES* metadata = done ? mysql_stmt_result_metadata(p.statement) : nullptr;
    if (metadata) {
        columns_ = static_cast<int>(mysql_num_fields(metadata));
        if (size_t(columns_) != bytes.size()) {
            mysql_free_result(metadata);
            mysql_stmt_close(p.statement);
            delete prepared_;
            throw Error(ErrorKind::damaged, "Serwer bazy danych podał w odpowiedzi " + QString::number(columns_) +
                                                " kolumn zamiast " + QString::number(bytes.size()) + '.');
        }
        p.results.resize(size_t(columns_));
        p.buffers.resize(size_t(columns_));
        p.lengths.resize(size_t(columns_));
        p.nulls.resize(size_t(columns_));
        p.errors.resize(size_t(columns_));
        for (int column = 0; column < columns_; ++column) {
            const MYSQL_FIELD* field = mysql_fetch_field_direct(metadata, static_cast<unsigned>(column));
            p.names.push_back(QString::fromUtf8(field->name, qsizetype(field->name_length)));
            p.tables.push_back(QString::fromUtf8(field->org_table, qsizetype(field->org_table_length)));
            p.buffers[size_t(column)].resize(std::max<size_t>(bytes[size_t(column)], 1));
            MYSQL_BIND& bind = p.results[size_t(column)];
            std::memset(&bind, 0, sizeof bind);
            bind.buffer_type = MYSQL_TYPE_STRING;
            bind.buffer = p.buffers[size_t(column)].data();
            bind.buffer_length = static_cast<unsigned long>(p.buffers[size_t(column)].size());
            bind.length = &p.lengths[size_t(column)];
            bind.is_null = &p.nulls[size_t(column)];
            bind.error = &p.errors[size_t(column)];
        }
        mysql_free_result(metadata);
        done = mysql_stmt_execute(p.statement) == 0 && !mysql_stmt_bind_result(p.statement, p.results.data());
    } else {
        done = false;
    }
    if (!done) {
        MYSQL_STMT* statement = p.statement;
        delete prepared_;
        server.fail("Serwer bazy danych odrzucił zapytanie.", statement);
    }
}

Server::Rows::~Rows()
{
    if (prepared_->statement)
        mysql_stmt_close(prepared_->statement);
    delete prepared_;
}

bool Server::Rows::next()
{
    server_.ask();
    const int code = mysql_stmt_fetch(prepared_->statement);
    if (code == MYSQL_NO_DATA)
        return false;
    if (code == MYSQL_DATA_TRUNCATED) {
        size_t place = 0;
        while (place + 1 < prepared_->errors.size() && !prepared_->errors[place])
            ++place;
        const QString& column = prepared_->names[place];
        const QString& table = prepared_->tables[place];
        throw Error(ErrorKind::damaged,
                    table.isEmpty()
                        ? "Wartość kolumny " + column + " z serwera bazy danych jest dłuższa, niż pozwala pole księgi."
                        : "Tabela " + table + " na serwerze bazy danych ma w kolumnie " + column +
                              " wartość dłuższą, niż pozwala pole księgi.");
    }
    if (code != 0)
        server_.fail("Przerwany odczyt z serwera bazy danych.", std::exchange(prepared_->statement, nullptr));
    return true;
}

std::optional<std::string_view> Server::Rows::at(int column) const
{
    if (prepared_->nulls[size_t(column)])
        return std::nullopt;
    return std::string_view(prepared_->buffers[size_t(column)].data(), prepared_->lengths[size_t(column)]);
}

bool Server::is_plain_name(const QString& name)
{
    static const QRegularExpression plain("^[A-Za-z0-9_]{1,64}$");
    return plain.match(name).hasMatch();
}

std::string Server::quoted(const QString& name)
{
    if (!is_plain_name(name))
        throw Error(ErrorKind::internal, "Niedozwolona nazwa na serwerze: " + name);
    return '`' + name.toStdString() + '`';
}

} // namespace qal::transfer
