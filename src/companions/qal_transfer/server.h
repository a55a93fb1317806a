#pragma once

#include "shell/settings/exchange_settings.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct st_mysql;
struct st_mysql_stmt;

namespace qal::transfer {

/// One value of a row as the server reads and writes it: the text of the value, or nothing for NULL.
using Cell = std::optional<std::string>;

/// Bytes that a number read from the server may take as text: its digits, a sign and a point.
constexpr size_t number_bytes = 32;

/// How the link to the server is encrypted, as the setting `trans_tls` and its files say.
struct Encryption {
    /// With `server_key`, `preferred` asks for no TLS: the login then goes encrypted with that key on a link in clear.
    using Mode = LinkEncryption;
    Mode mode = Mode::preferred;
    QString authority; ///< the file of the certificate that signed the server's, for `verified`
    /// The file of the server's public key, which lets `caching_sha2_password` log in on a link in clear, or nothing
    QString server_key;
};
/// A connection to the server database, in UTF-8, encrypted as `Encryption` says. It logs in only by the methods that
/// never hand the password itself to whoever answers. Every failure throws `Error` with the server's own words as its
/// detail; no message ever carries the password. A server that stays silent for `silence` seconds ends the
/// connection, with a message that names it; so does one that drops the line.
class Server {
public:
    /// `address` is "host" or "host:port".
    Server(const QString& address, const QString& user, const QString& password, unsigned silence = 60,
           const Encryption& encryption = {});
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    /// Runs SQL that takes no values from outside: DDL over checked names, transaction control.
    void execute(const std::string& sql);
    /// Runs SQL with the cells bound to its question marks, each as text or NULL; returns the rows it changed.
    quint64 execute(const std::string& sql, const std::vector<Cell>& cells);
    /// The first column of the first row of a query with bound cells, at most `bytes` long, or nothing when it gives
    /// no row.
    std::optional<std::string> single(const std::string& sql, const std::vector<Cell>& cells, size_t bytes = 256);

    /// Runs a LOAD DATA LOCAL statement whose file is `data`, which never touches a disk; false when the server does
    /// not take local data, and then nothing has changed.
    bool load(const std::string& sql, std::string_view data);

    /// Whether the last failure was on the line, not the server's answer: what it asked may have been done.
    bool answer_lost() const;

    /// The first of the warnings that the last statement left, or nothing when it left none. LOAD DATA LOCAL cuts or
    /// zeroes a value that does not fit even in strict mode, and says so only here.
    std::optional<QString> first_warning();

    /// Whether the server takes LOAD DATA LOCAL into the table, tried once with no rows.
    bool takes_local_data(const std::string& table);

    /// Walks the rows of a query with bound cells one at a time, without holding them all. `bytes` holds for each
    /// column of the answer the most that one of its values may take, as our own tables define it; never the server's
    /// word on its columns, which may claim gigabytes. An answer of other columns, or a longer value, is refused.
    class Rows {
    public:
        Rows(Server& server, const std::string& sql, const std::vector<Cell>& cells, const std::vector<size_t>& bytes);
        Rows(const Rows&) = delete;
        ~Rows();
        bool next();
        /// The column of the current row; nothing for NULL.
        std::optional<std::string_view> at(int column) const;
        int columns() const { return columns_; }

    private:
        Server& server_;
        struct Prepared;
        Prepared* prepared_ = nullptr;
        int columns_ = 0;
    };

    /// What the server may read as a local file: the data of the load under way, if any, and the last name refused.
    struct LocalFile {
        std::string_view* pending = nullptr;
        std::optional<std::string> refused;
    };

    /// Whether a name may stand for a database or table: Latin letters, digits and "_", at most 64.
    static bool is_plain_name(const QString& name);
    /// A plain name between back quotes.
    static std::string quoted(const QString& name);

private:
    friend class Rows;
    /// Sets TLS and the login methods before the connection; gives the methods taken, joined by ",".
    QByteArray secure(const Encryption& encryption);
    /// `method` is the login method that the server asked for, when the library refused it.
    [[noreturn]] void fail_to_connect(unsigned code, const QString& words, const Encryption& encryption,
                                      const QString& method) const;
    [[noreturn]] void fail(const QString& what) const;
    [[noreturn]] void fail(const QString& what, unsigned code, const QString& words) const;
    /// Closes the statement.
    [[noreturn]] void fail(const QString& what, st_mysql_stmt* statement) const;
    /// Marks when the server was last asked something, so that a failed line can be told a silence or not.
    void ask() const;

    QString address_;
    unsigned silence_ = 0;
    st_mysql* connection_ = nullptr;
    bool connected_ = false;
    mutable std::chrono::steady_clock::time_point asked_;
    LocalFile local_file_;
    mutable unsigned failed_code_ = 0; ///< the client library's code of the last failure
    std::optional<bool> local_data_;
};

} // namespace qal::transfer
