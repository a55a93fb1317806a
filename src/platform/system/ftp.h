#pragma once

#include "platform/values/result.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace qal {

/// Where an FTP server listens and whom it lets in.
struct FtpServer {
    QString host;
    int port = 21; ///< the service's own port unless the host says otherwise
    QString user;
    QString password;

    /// "host" or "host:port", as the user types it.
    static FtpServer at(const QString& address, QString user, QString password);
};

/// How a file travels: as lines, which the two ends may write differently, or byte for byte.
enum class FtpTransfer { ascii = 1, binary = 2 };

/// How a transfer ended.
enum class FtpEnd {
    done,
    refused,    ///< the server or the connection failed it
    local_file, ///< the local file could not be read or written
};

/// One logged-in passive connection to an FTP server, kept open between the operations. Remote names are taken
/// relative to the current folder unless they begin with "/". A name or an argument with a line break could carry
/// a second command to the server, so any such is refused before anything is sent.
class FtpConnection {
public:
    /// Connects and logs in; nothing when the server cannot be reached or refuses the login.
    static std::optional<FtpConnection> open(const FtpServer& server);

    FtpConnection(FtpConnection&&) noexcept;
    FtpConnection& operator=(FtpConnection&&) noexcept;
    ~FtpConnection();

    /// Fetches a remote file into a local one, which is replaced only once the whole file has arrived.
    [[nodiscard]] FtpEnd get(const QString& remote, const QString& local, FtpTransfer transfer);
    /// Sends a local file to a remote name.
    [[nodiscard]] FtpEnd put(const QString& local, const QString& remote, FtpTransfer transfer);
    /// Deletes a remote file; false when the server refused.
    [[nodiscard]] bool remove(const QString& remote);
    /// Creates a remote folder; false when the server refused.
    [[nodiscard]] bool make_folder(const QString& remote);
    /// Makes a remote folder the current one; false when it cannot be entered.
    [[nodiscard]] bool change_folder(const QString& remote);
    /// The remote current folder, always absolute.
    const QString& current_folder() const;
    /// The server's listing of a remote folder, one entry a line, as it words it. Refused when the server refused, and
    /// given up, since it is held whole, once it passes 8 MB.
    Result<QByteArray> list(const QString& remote_folder);

private:
    struct Session;
    explicit FtpConnection(std::unique_ptr<Session> session);

    std::unique_ptr<Session> session_;
};

/// Whether a text may travel in an FTP command.
bool fits_ftp_command(const QString& text);

} // namespace qal
