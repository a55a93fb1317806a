#include "companions/qal_transfer/server.h"

#include "platform/values/error.h"

#include <errmsg.h>
#include <mysql.h>
#include <mysql/plugin_auth.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>

namespace qal::transfer {
namespace {

constexpr unsigned default_port = 3306;
constexpr unsigned connect_seconds = 15;

/// The login methods that prove the password by a scramble, never handing over the password itself.
constexpr auto scrambled_logins = "mysql_native_password,client_ed25519";
/// MySQL 8's own method, which may hand over the password itself, inside TLS or encrypted with the server's key.
constexpr auto sha2_login = "caching_sha2_password";

/// The methods that hand the password itself to whoever answers, which the library would load when a server asks for
/// one. Stand-ins of ours take their names: they send nothing and note the method, so that the refusal can name it,
/// which the library's own refusal of a method does not do rightly once the server has switched methods.
constexpr std::array<const char*, 3> clear_logins{"mysql_clear_password", "dialog", "sha256_password"};

/// A login plugin as the library takes one: the header of every plugin, then its one function.
struct LoginPlugin {
    MYSQL_CLIENT_PLUGIN_HEADER
    int (*authenticate_user)(MYSQL_PLUGIN_VIO* vio, MYSQL* mysql);
};
/// The library's numbers for a login plugin and for the version of its interface.
constexpr int login_plugin_type = 2;
constexpr unsigned login_plugin_interface = 0x0100;
/// The method that a stand-in or the guard refused at the connection under way, or nothing.
thread_local const char* asked_login = nullptr;

template <size_t Method>
int refuse_clear_login(MYSQL_PLUGIN_VIO*, MYSQL*)
{
    asked_login = clear_logins[Method];
    return CR_ERROR;
}

template <size_t... Method>
constexpr auto stand_ins(std::index_sequence<Method...>)
{
    return std::array<LoginPlugin, sizeof...(Method)>{LoginPlugin{login_plugin_type,
                                                                  login_plugin_interface,
                                                                  clear_logins[Method],
                                                                  "",
                                                                  "",
                                                                  {1, 0, 0},
                                                                  "",
                                                                  nullptr,
                                                                  nullptr,
                                                                  nullptr,
                                                                  nullptr,
                                                                  refuse_clear_login<Method>}...};
}

/// The names of the stand-ins that the library will use, joined by ",": a method whose own plugin the library had
/// loaded before is left out, so that the library refuses it.
const QByteArray& clear_logins_stood_in(MYSQL* connection)
{
    static auto plugins = stand_ins(std::make_index_sequence<clear_logins.size()>());
    static const QByteArray names = [connection] {
        QByteArray joined;
        for (auto& plugin : plugins) {
            mysql_client_register_plugin(connection, reinterpret_cast<st_mysql_client_plugin*>(&plugin));
            if (mysql_client_find_plugin(connection, plugin.name, login_plugin_type) ==
                reinterpret_cast<st_mysql_client_plugin*>(&plugin))
                joined += ',' + QByteArray(plugin.name);
        }
        return joined;
    }();
    return names;
}

/// Whether the connection under way may log in by MySQL 8's method, and the library's own login by it.
thread_local bool sha2_taken = false;
int (*library_sha2)(MYSQL_PLUGIN_VIO* vio, MYSQL* mysql) = nullptr;

/// Stands before the library's MySQL 8 method, which the library itself could refuse only with the wrong name once the
/// server has switched to it: where it is not taken, it sends nothing and notes the method, as the stand-ins do.
int guarded_sha2(MYSQL_PLUGIN_VIO* vio, MYSQL* mysql)
{
    if (sha2_taken)
        return library_sha2(vio, mysql);
    asked_login = sha2_login;
    return CR_ERROR;
}

/// Puts the guard before the library's MySQL 8 method, once; gives whether the library has that method.
bool sha2_guarded(MYSQL* connection)
{
    static const bool guarded = [connection] {
        auto* plugin =
            reinterpret_cast<LoginPlugin*>(mysql_client_find_plugin(connection, sha2_login, login_plugin_type));
        if (!plugin || !plugin->authenticate_user)
            return false;
        library_sha2 = plugin->authenticate_user;
        plugin->authenticate_user = guarded_sha2;
        return true;
    }();
    return guarded;
}

/// The method that the library refused, from its words "Authentication plugin 'name' couldn't be found ...", where
/// they name it rightly: after a switch of methods they name a part of one that it takes, which is no answer.
QString refused_login_in(const QString& words, const QByteArray& taken)
{
    static const QRegularExpression quoted_name("'([A-Za-z0-9_]{1,64})'");
    const QRegularExpressionMatch found = quoted_name.match(words);
    if (!found.hasMatch() || taken.contains(found.captured(1).toLatin1()))
        return {};
    return found.captured(1);
}

/// Whether MySQL 8's method may be taken. Its full login hands the password over in clear inside TLS, to whoever holds
/// the link's other end, and this library does so wherever TLS was asked for, even where the server then offered none:
/// it is safe only inside TLS whose certificate is verified, or, with the server's key known, on a link that asks for
/// no TLS, where the password goes encrypted with that key.
bool takes_sha2(const Encryption& encryption)
{
    return encryption.mode == Encryption::Mode::verified ||
           (encryption.mode == Encryption::Mode::preferred && !encryption.server_key.isEmpty());
}

/// Whether the link asks for TLS: with the server's key known and TLS merely preferred, the key protects the password
/// and TLS would hand it over.
bool asks_for_tls(const Encryption& encryption)
{
    return encryption.mode != Encryption::Mode::preferred || encryption.server_key.isEmpty();
}

QString not_encrypted(const QString& address)
{
    return "Serwer bazy danych " + address +
           " nie oferuje szyfrowania TLS, którego wymaga ustawienie trans_tls; program nie wysłał mu danych.";
}

/// A file's name as the server asked for it, fit to be shown: at most 200 characters, none of them a control one.
QString shown_name(const std::string& name)
{
    QString shown = QString::fromUtf8(name.data(), qsizetype(std::min<size_t>(name.size(), 800))).left(200);
    for (QChar& character : shown) {
        if (character.category() == QChar::Other_Control || character.category() == QChar::Other_Format)
            character = u'?';
    }
    return shown;
}

/// Whether the words of a failure are the client library's, which no server said.
bool library_code(unsigned code)
{
    return (code >= CR_MIN_ERROR && code <= CR_MAX_ERROR) || (code >= CER_MIN_ERROR && code <= CER_MAX_ERROR);
}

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
        local.refused = std::string(name, ::strnlen(name, 800));
        return 1;
    }
    local.refused.reset();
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
    std::snprintf(message, size, "%s", local.refused ? "local file refused" : "local data");
    return CR_UNKNOWN_ERROR;
}

/// The client library's codes for a line that failed: the server went silent past the time-out, dropped the line, or
/// never answered the connection. The library gives a time-out no code of its own, and which of these it gives
/// depends on where the call was waiting; on a TLS link every one of them is a TLS error.
bool line_failed(unsigned code)
{
    return code == CR_SERVER_LOST || code == CR_SERVER_GONE_ERROR || code == CR_SERVER_LOST_EXTENDED ||
           code == CR_CONN_HOST_ERROR || code == CR_ERR_NET_READ || code == CR_ERR_NET_WRITE ||
           code == CR_SSL_CONNECTION_ERROR;
}

/// The server's answers that mean it does not take local data.
bool refuses_local_data(unsigned code)
{
    return code == 1148 || code == 3948 || code == 2068 || code == 4166;
}

/// Refuses an encryption whose files are missing, before anything is asked of the library.
void check_files(const Encryption& encryption)
{
    for (const QString* file : {&encryption.authority, &encryption.server_key}) {
        if (!file->isEmpty() && !QFileInfo(*file).isFile())
            throw Error(ErrorKind::missing, "Brak pliku szyfrowania połączenia z serwerem bazy danych.", *file);
    }
    if (encryption.mode == Encryption::Mode::verified && encryption.authority.isEmpty())
        throw Error(ErrorKind::bad_format, "Szyfrowanie „weryfikowane” wymaga pliku certyfikatu (trans_ca), którym "
                                           "podpisano certyfikat serwera bazy danych.");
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

Server::Server(const QString& address, const QString& user, const QString& password, unsigned silence,
               const Encryption& encryption)
    : address_(address), silence_(silence)
{
    check_files(encryption);
    connection_ = mysql_init(nullptr);
    if (!connection_)
        throw Error(ErrorKind::internal, "Brak pamięci na połączenie z serwerem bazy danych.");
    mysql_options(connection_, MYSQL_OPT_CONNECT_TIMEOUT, &connect_seconds);
    mysql_options(connection_, MYSQL_OPT_READ_TIMEOUT, &silence_);
    mysql_options(connection_, MYSQL_OPT_WRITE_TIMEOUT, &silence_);
    mysql_options(connection_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    const QByteArray logins = secure(encryption);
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
    asked_login = nullptr;
    if (!mysql_real_connect(connection_, host_bytes.constData(), user_bytes.constData(), password_bytes.constData(),
                            nullptr, port, nullptr, 0)) {
        const QString words = QString::fromUtf8(mysql_error(connection_));
        const unsigned code = mysql_errno(connection_);
        const QString method = asked_login                     ? QString(asked_login)
                               : code == CR_PLUGIN_NOT_ALLOWED ? refused_login_in(words, logins)
                                                               : QString();
        mysql_close(connection_);
        connection_ = nullptr;
        fail_to_connect(code, words, encryption, method);
    }
    // This library asks for TLS without insisting on it unless it checks the certificate, so a link in clear is
    // refused here, before any of the book crosses it.
    if (encryption.mode != Encryption::Mode::preferred && !mysql_get_ssl_cipher(connection_)) {
        mysql_close(connection_);
        connection_ = nullptr;
        throw Error(ErrorKind::denied, not_encrypted(address_));
    }
    connected_ = true;
}

QByteArray Server::secure(const Encryption& encryption)
{
    const bool verified = encryption.mode == Encryption::Mode::verified;
    // The offices' servers mostly carry certificates of their own making, which no authority has signed: unless the
    // office names the certificate that signed the server's, TLS keeps the book from being read on the way, but not
    // from a relay that offers a certificate of its own.
    const QByteArray authority = encryption.authority.toLocal8Bit();
    if (asks_for_tls(encryption))
        mysql_ssl_set(connection_, nullptr, nullptr, verified ? authority.constData() : nullptr, nullptr, nullptr);
    const my_bool check_certificate = verified ? 1 : 0;
    mysql_options(connection_, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &check_certificate);
    // Left to itself the library also takes plain text when the server clears the one bit of its greeting that
    // offers TLS, which anybody on the way can do.
    if (encryption.mode != Encryption::Mode::preferred) {
        const my_bool enforce = 1;
        mysql_options(connection_, MYSQL_OPT_SSL_ENFORCE, &enforce);
    }

    // A server, or anything between, may ask for a login method that hands it the password itself; the two taken
    // always prove the password by a scramble. MySQL 8's method is taken only where its full login cannot hand the
    // password to a relay.
    const QByteArray key = encryption.server_key.toLocal8Bit();
    sha2_taken = takes_sha2(encryption);
    if (sha2_taken && !key.isEmpty())
        mysql_options(connection_, MYSQL_SERVER_PUBLIC_KEY, key.constData());
    // With the guard before it, the method is let through to the guard, which refuses it by name where not taken.
    const bool sha2_listed = sha2_guarded(connection_) || sha2_taken;
    const QByteArray methods = QByteArray(scrambled_logins) +
                               (sha2_listed ? QByteArray(",") + sha2_login : QByteArray()) +
                               clear_logins_stood_in(connection_);
    mysql_options(connection_, MARIADB_OPT_RESTRICTED_AUTH, methods.constData());
    return methods;
}

void Server::fail_to_connect(unsigned code, const QString& words, const Encryption& encryption,
                             const QString& method) const
{
    const QString server = "Serwer bazy danych " + address_;
    if (!method.isEmpty() || code == CR_PLUGIN_NOT_ALLOWED) {
        QString text = server + " żąda logowania metodą" + (method.isEmpty() ? QString() : ' ' + method) +
                       ", której program nie używa, bo mogłaby przekazać hasło temu, kto odpowiada. Program loguje "
                       "się metodami mysql_native_password i client_ed25519";
        text += !takes_sha2(encryption) && (method.isEmpty() || method == QLatin1String(sha2_login))
                    ? ", a metodą caching_sha2_password serwera MySQL 8 tylko przy sprawdzanym certyfikacie serwera "
                      "(trans_tls = weryfikowane) albo znanym kluczu serwera (trans_klucz) przy trans_tls = "
                      "preferowane."
                    : QString(".");
        throw Error(ErrorKind::denied, text, {}, words);
    }
    // A server silent in the midst of TLS gives the same code as one whose TLS is refused: only the time tells them
    // apart, and a silence is told as one.
    const auto waited = std::chrono::steady_clock::now() - asked_;
    const bool in_time = waited < std::chrono::seconds(std::min(connect_seconds, silence_));
    if (code == CR_SSL_CONNECTION_ERROR && encryption.mode != Encryption::Mode::preferred && in_time) {
        if (words.contains(QLatin1String("does not support")))
            throw Error(ErrorKind::denied, not_encrypted(address_), {}, words);
        if (encryption.mode == Encryption::Mode::verified)
            throw Error(ErrorKind::denied,
                        server +
                            " nie przedstawił certyfikatu wydanego dla tej nazwy serwera i podpisanego "
                            "certyfikatem z pliku " +
                            encryption.authority + "; program nie połączył się z nim.",
                        {}, words);
    }
    // A port where nobody listens, or a name that no computer bears, is the library's finding: no server has said a
    // word, so none is quoted as its answer.
    if (code == CR_UNKNOWN_HOST)
        throw Error(ErrorKind::io,
                    "Nie można połączyć się z serwerem bazy danych " + address_ + ": nie ma komputera o tej nazwie.",
                    {}, words);
    if ((code == CR_CONNECTION_ERROR || code == CR_CONN_HOST_ERROR) && in_time)
        throw Error(ErrorKind::io,
                    "Nie można połączyć się z serwerem bazy danych " + address_ +
                        ": pod tym adresem i portem nikt nie przyjmuje połączeń.",
                    {}, words);
    fail("Nie można połączyć się z serwerem bazy danych " + address_ + '.', code, words);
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
    // Whoever looks after the server needs its own words, so they follow ours, marked as the server's. The library's
    // words are no server's: they go to the error log alone.
    const bool said = !library_code(code) && !words.trimmed().isEmpty();
    const QString told = said ? "\nSerwer odpowiedział: " + words.trimmed() : QString();
    // A file that the server asked for and did not get is what went wrong, whatever the server then answered.
    if (local_file_.refused)
        throw Error(ErrorKind::denied,
                    "Serwer bazy danych " + address_ +
                        " zażądał pliku, którego program nie wysyła: " + shown_name(*local_file_.refused) + told,
                    {}, words);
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
        // A server that asked for another file has no say in how the rows go: what it asked for is what went wrong.
        if (!local_file_.refused && refuses_local_data(mysql_errno(connection_)))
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
