#include "platform/system/ftp.h"

#include "platform/system/no_follow.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace qal {
namespace {

constexpr long connect_seconds = 15;
// A server that stops sending for this long has lost the connection; a slow but moving transfer goes on.
constexpr long stalled_seconds = 60;

void start_library()
{
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CommandList {
    curl_slist* commands = nullptr;
    CommandList(const CommandList&) = delete;
    explicit CommandList(const QString& command)
    {
        commands = curl_slist_append(nullptr, command.toUtf8().constData());
    }
    ~CommandList() { curl_slist_free_all(commands); }
};

// A listing is held whole, so a server that sends one without end is cut off: 8 MB is some 25,000 entries of the
// longest names.
constexpr qsizetype listing_limit = 8 * 1024 * 1024;

/// A listing as it arrives, given up once it grows past the limit.
struct Listing {
    QByteArray lines;
    bool too_long = false;
};

size_t to_listing(char* data, size_t size, size_t count, void* target)
{
    Listing& listing = *static_cast<Listing*>(target);
    if (listing.lines.size() + qsizetype(size * count) > listing_limit) {
        listing.too_long = true;
        listing.lines.clear();
        return 0; // ends the transfer
    }
    listing.lines.append(data, qsizetype(size * count));
    return size * count;
}

size_t to_file(char* data, size_t size, size_t count, void* file)
{
    return size_t(static_cast<QFile*>(file)->write(data, qint64(size * count)));
}

size_t from_file(char* data, size_t size, size_t count, void* file)
{
    const qint64 read = static_cast<QFile*>(file)->read(data, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

/// The folder with one trailing "/".
QString as_folder(QString path)
{
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

} // namespace

FtpServer FtpServer::at(const QString& address, QString user, QString password)
{
    FtpServer server{.host = address.trimmed(), .user = std::move(user), .password = std::move(password)};
    const qsizetype colon = server.host.lastIndexOf(u':');
    bool number = false;
    const int port = colon > 0 ? server.host.mid(colon + 1).toInt(&number) : 0;
    if (number && port > 0 && port < 65536) {
        server.port = port;
        server.host.truncate(colon);
    }
    return server;
}

bool fits_ftp_command(const QString& text)
{
    return !text.contains(u'\r') && !text.contains(u'\n');
}

struct FtpConnection::Session {
    CURL* curl = curl_easy_init();
    QByteArray base; ///< "ftp://host:port"
    QString current; ///< absolute, with a trailing "/"

    Session(const Session&) = delete;
    Session() = default;
    ~Session() { curl_easy_cleanup(curl); }

    QString absolute(const QString& remote) const { return remote.startsWith(u'/') ? remote : current + remote; }

    /// A path in the address: each character that means something there is encoded, the separators stay.
    QByteArray address(const QString& absolute_path) const
    {
        // The address's path is taken relative to the login folder; a second "/" makes it absolute.
        return base + "/" + QUrl::toPercentEncoding(absolute_path, "/");
    }

    /// Runs one request on the kept connection; true when the server took it.
    bool perform(const QByteArray& url, const std::function<void()>& set_up = {})
    {
        curl_easy_reset(curl);
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connect_seconds);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stalled_seconds);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Each command names the whole path, so that no failed change of folder leaves another one current.
        curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
        if (set_up)
            set_up();
        else
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        return curl_easy_perform(curl) == CURLE_OK;
    }

    bool command(const QString& text)
    {
        const CommandList commands(text);
        return perform(address(current), [&] {
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
            curl_easy_setopt(curl, CURLOPT_QUOTE, commands.commands);
        });
    }

    QByteArray user;
    QByteArray password;
};

std::optional<FtpConnection> FtpConnection::open(const FtpServer& server)
{
    if (!fits_ftp_command(server.host) || !fits_ftp_command(server.user) || !fits_ftp_command(server.password) ||
        server.host.isEmpty() || server.host.contains(u'/') || server.host.contains(u'@'))
        return std::nullopt;
    start_library();
    auto session = std::make_unique<Session>();
    if (!session->curl)
        return std::nullopt;
    const QString host = server.host.contains(u':') ? '[' + server.host + ']' : server.host;
    session->base = "ftp://" + QUrl::toPercentEncoding(host, "[]:") + ':' + QByteArray::number(server.port);
    session->user = server.user.toUtf8();
    session->password = server.password.toUtf8();
    if (!session->perform(session->base + '/'))
        return std::nullopt;
    char* entry = nullptr;
    curl_easy_getinfo(session->curl, CURLINFO_FTP_ENTRY_PATH, &entry);
    session->current = as_folder(entry ? QString::fromUtf8(entry) : QString("/"));
    if (!session->current.startsWith(u'/'))
        session->current.prepend(u'/');
    return FtpConnection(std::move(session));
}

FtpConnection::FtpConnection(std::unique_ptr<Session> session) : session_(std::move(session)) {}
FtpConnection::FtpConnection(FtpConnection&&) noexcept = default;
FtpConnection& FtpConnection::operator=(FtpConnection&&) noexcept = default;
FtpConnection::~FtpConnection() = default;

FtpEnd FtpConnection::get(const QString& remote, const QString& local, FtpTransfer transfer)
{
    if (!fits_ftp_command(remote) || remote.isEmpty())
        return FtpEnd::refused;
    // The file comes under a name of its own and then takes the local name's place: a link put there by another
    // user of the folder is replaced, never written through.
    const QString temporary = local + temporary_suffix();
    const std::unique_ptr<QFile> file = create_new_file(temporary, local);
    if (!file)
        return FtpEnd::local_file;
    const bool arrived = session_->perform(session_->address(session_->absolute(remote)), [&] {
        curl_easy_setopt(session_->curl, CURLOPT_WRITEFUNCTION, to_file);
        curl_easy_setopt(session_->curl, CURLOPT_WRITEDATA, file.get());
        curl_easy_setopt(session_->curl, CURLOPT_TRANSFERTEXT, long(transfer == FtpTransfer::ascii));
    });
    const bool written = file->error() == QFileDevice::NoError && file->flush() && sync_to_disk(*file);
    // Renamed while still open, and so held: nobody takes it for one that a crash left behind.
    const bool placed = arrived && written && put_in_place(temporary, local);
    file->close();
    if (!placed) {
        QFile::remove(temporary);
        return arrived || !written ? FtpEnd::local_file : FtpEnd::refused;
    }
    return FtpEnd::done;
}

FtpEnd FtpConnection::put(const QString& local, const QString& remote, FtpTransfer transfer)
{
    if (!fits_ftp_command(remote) || remote.isEmpty())
        return FtpEnd::refused;
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly))
        return FtpEnd::local_file;
    const bool sent = session_->perform(session_->address(session_->absolute(remote)), [&] {
        curl_easy_setopt(session_->curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(session_->curl, CURLOPT_READFUNCTION, from_file);
        curl_easy_setopt(session_->curl, CURLOPT_READDATA, &file);
        curl_easy_setopt(session_->curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
        curl_easy_setopt(session_->curl, CURLOPT_TRANSFERTEXT, long(transfer == FtpTransfer::ascii));
    });
    if (sent)
        return FtpEnd::done;
    return file.error() == QFileDevice::NoError ? FtpEnd::refused : FtpEnd::local_file;
}

bool FtpConnection::remove(const QString& remote)
{
    return fits_ftp_command(remote) && !remote.isEmpty() && session_->command("DELE " + session_->absolute(remote));
}

bool FtpConnection::make_folder(const QString& remote)
{
    return fits_ftp_command(remote) && !remote.isEmpty() && session_->command("MKD " + session_->absolute(remote));
}

bool FtpConnection::change_folder(const QString& remote)
{
    if (!fits_ftp_command(remote) || remote.isEmpty())
        return false;
    QString folder = as_folder(session_->absolute(remote));
    // The server alone knows whether the folder may be entered, so it is asked.
    const CommandList commands("CWD " + folder);
    if (!session_->perform(session_->address(session_->current), [&] {
            curl_easy_setopt(session_->curl, CURLOPT_NOBODY, 1L);
            curl_easy_setopt(session_->curl, CURLOPT_QUOTE, commands.commands);
        }))
        return false;
    // "a/../b" and "./" are the server's to resolve, so the folder is kept as the server would name it.
    QStringList parts;
    for (const QString& part : folder.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (part != u".") {
            parts << part;
        }
    }
    session_->current = as_folder('/' + parts.join(u'/'));
    return true;
}

const QString& FtpConnection::current_folder() const
{
    return session_->current;
}

Result<QByteArray> FtpConnection::list(const QString& remote_folder)
{
    if (!fits_ftp_command(remote_folder))
        return nic_z_tego("Nieprawidłowa nazwa folderu na serwerze: " + remote_folder);
    Listing listing;
    const QString folder = remote_folder.isEmpty() ? session_->current : as_folder(session_->absolute(remote_folder));
    const bool listed = session_->perform(session_->address(folder), [&] {
        curl_easy_setopt(session_->curl, CURLOPT_WRITEFUNCTION, to_listing);
        curl_easy_setopt(session_->curl, CURLOPT_WRITEDATA, &listing);
    });
    if (listing.too_long)
        return nic_z_tego(QString("Lista plików folderu %1 na serwerze jest dłuższa niż %2 MB - odbiór przerwano")
                              .arg(folder)
                              .arg(listing_limit / (1024 * 1024)));
    if (!listed)
        return nic_z_tego("Serwer nie podał listy plików folderu " + folder);
    return std::move(listing.lines);
}

} // namespace qal
