#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace qal {

/// A real FTP server on a free port of the loopback address, sharing a temporary folder with one user who may write.
/// Run by root, as CI does, it runs as "nobody". A server that cannot start fails the test.
class FtpTestServer {
public:
    FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    ~FtpTestServer();

    /// "127.0.0.1:port", as a user names the server.
    QString address() const { return "127.0.0.1:" + QString::number(port_); }
    static constexpr auto user = "biuro";
    static constexpr auto password = "Tajne hasło 1";

    bool running() const { return running_; }
    /// The real path of a file or folder that the server shares.
    QString shared(const QString& name = {}) const;
    /// Puts a file into the shared folder, readable by the server.
    void place(const QString& name, const QByteArray& content) const;

private:
    QTemporaryDir folder_;
    int port_ = 0;
    bool running_ = false;
    QProcess server_;
};

} // namespace qal
