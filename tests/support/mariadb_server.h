#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace qal {

/// A real MariaDB server of its own in a temporary folder, on a free port of the loopback address, with one user who
/// may do anything. Run by root, as CI does, the server runs as "nobody". A server that cannot start fails the test.
class MariaDbServer {
public:
    /// With `Tls::offered` the server has a certificate of its own making, made afresh, and offers TLS.
    enum class Tls { none, offered };

    explicit MariaDbServer(Tls tls = Tls::none);
    MariaDbServer(const MariaDbServer&) = delete;
    ~MariaDbServer();

    /// "127.0.0.1:port", as the transfer settings name a server.
    QString address() const { return "127.0.0.1:" + QString::number(port_); }
    static constexpr auto user = "biuro";
    static constexpr auto password = "Tajne hasło 1";

    /// The server's certificate, which signed itself, for the address; empty without TLS.
    const QString& certificate_file() const { return certificate_; }

    /// Whether it started; a test without its server fails.
    bool running() const { return running_; }

    /// Runs SQL as the server's administrator and gives the rows, tab-separated, one a line.
    QString query(const QString& sql) const;

    /// Stops the server's process where it stands, as a frozen machine or a cut network would, and lets it go on.
    void freeze();
    void thaw();

private:
    bool started(const QStringList& common, const QString& run_folder, QString& log_text);
    QStringList certificate(const QString& run_folder);

    QTemporaryDir folder_;
    QString socket_;
    QString certificate_;
    int port_ = 0;
    bool running_ = false;
    QProcess server_;
};

} // namespace qal
