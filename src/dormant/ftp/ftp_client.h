#pragma once

#include "platform/files/reading.h"
#include "platform/system/ftp.h"
#include "platform/values/result.h"

#include <functional>
#include <optional>
#include <vector>

// The family's FTP routines. Each is given the server and connects and disconnects by itself, except `connect2ftp`,
// which hands its connection to the caller, and `downloads`, which works on a `TftpDir`'s. Local paths are real ones.

namespace qal {

/// What the routines tell the user while they work.
struct FtpNotices {
    std::function<void(const Refusal&)> message;                ///< a message that closes by itself
    std::function<void(const QString& text, int seconds)> note; ///< a passing note; the work goes on
};

/// Fetches a remote file into a local one, which it replaces; the names and the server are trimmed first.
bool FtpGet(FtpServer server, QString remote, QString local, FtpTransfer transfer, const FtpNotices& notices);
/// Sends a local file to a remote name; true only when it arrived.
bool FtpPut(FtpServer server, QString local, QString remote, FtpTransfer transfer, const FtpNotices& notices);
/// A connection for the caller, or nothing after the message.
std::optional<FtpConnection> connect2ftp(const FtpServer& server, const FtpNotices& notices);
/// Deletes a remote file; false, without a message, when the server cannot be reached or refuses.
bool FptDelete(const FtpServer& server, const QString& remote);
/// Deletes a file of the connection's folder: the folder, trimmed, directly followed by the name. The outcome is not
/// kept, as the callers of this shortcut only tidy up.
void del_ftp(FtpServer con, const QString& con_fol, const QString& name);
/// Creates a remote folder; true only when the server created it.
bool FtpCreateDir(const FtpServer& server, const QString& folder, const FtpNotices& notices);

/// One entry of a server's listing.
struct FtpListed {
    QString name;
    quint32 attributes = 0; ///< `folder_attribute` for a folder
    quint64 size = 0;
};
inline constexpr quint32 folder_attribute = 16;
inline constexpr quint32 normal_attribute = 128;

/// The entries of a listing in the Unix or the DOS form that servers give. The "total" line, empty lines and devices
/// are passed over; a line of any other form refuses the listing, as a file missing from it could be one to fetch.
Read<std::vector<FtpListed>> parse_ftp_listing(const InputFile& listing);
static_assert(is_file_reader(parse_ftp_listing));

/// Whether a name matches a pattern of "*" and "?", in any letter case; "*.*" matches every name.
bool matches_ftp_pattern(const QString& name, const QString& pattern);

/// A row of a listing, kept until its user drops it.
struct FtpEntry {
    QString fpath; ///< the name as the server gives it
    quint32 fileattr = 0;
    int filecount = 0; ///< files of the latest pass
    int dircount = 0;  ///< folders of the latest pass, "." and ".." included
    quint64 filesize = 0;
    bool isfile = false;
    bool processed = false; ///< needs no visit
    bool accesserr = false; ///< entering the folder failed
};

/// A remote folder listed into `csResult`, over a connection that lasts as long as the object.
class TftpDir {
public:
    /// Connects; nothing, silently, when the server cannot be reached.
    static std::optional<TftpDir> create(const FtpServer& server, QString my_fol, QString plk_typ);

    /// Lists the folder: one pass, since each pass marks every row as visited.
    void ScanFiles();
    /// 1 after entering a folder of the result, 0 when entering one failed, -1 when none is left.
    int NextNode();
    /// One listing pass, whose rows are added to those of earlier passes.
    void EnumFiles();
    /// The remote current folder, or "#error#".
    QString GetCurrentDir() const;

    const std::vector<FtpEntry>& csResult() const { return rows_; }
    /// Why the latest listing that failed gave nothing; none while every one arrived.
    const std::optional<Refusal>& failure() const { return failure_; }
    FtpConnection& connection() { return connection_; }

private:
    TftpDir(FtpConnection connection, QString my_fol, QString plk_typ);

    FtpConnection connection_;
    QString my_fol_;
    QString plk_typ_;
    std::vector<FtpEntry> rows_;
    std::optional<Refusal> failure_;
};

/// Fetches a file named by a listing, as lines, into the local folder joined directly with the name. A name that
/// could leave the folder is refused. True when the file arrived.
bool downloads(TftpDir& session, const QString& name, const QString& local_folder);

} // namespace qal
