/*
 * Transfers, deletes and lists files on an FTP server and turns the outcome into short notices for
 * the user. The free functions each open a connection of their own for one action, except
 * `downloads`, which uses that of a `TftpDir` session. The session keeps one connection, on which
 * `EnumFiles` reads a folder, parses the server's listing and adds the entries that match the
 * pattern to its rows. Failures come back as a false or empty result, or as text kept in the
 * session.
 */
#include "dormant/ftp/ftp_client.h"

#include <QRegularExpression>

namespace qal {
namespace {

constexpr int message_seconds = 4;

void trim(FtpServer& server)
{
    // Host, user and password are all trimmed; `connect2ftp`, `FptDelete` and `FtpCreateDir` do
    // not do this and take the server as given.
    server.host = server.host.trimmed();
    server.user = server.user.trimmed();
    server.password = server.password.trimmed();
}

void show(const FtpNotices& notices, const QString& text, int seconds)
{
    // A callback that is not set is skipped, so the functions can also run without any display.
    if (notices.note)
        notices.note(text, seconds);
}

void say(const FtpNotices& notices, const QString& text)
{
    if (notices.message)
        notices.message(nic_z_tego(text));
}

/// A name from a server that stays inside the folder it is joined to.
bool is_plain_name(const QString& name)
{
    // A separator or ".." would lead the joined path out of the folder, and the name must also fit
    // into a single FTP command.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QChar(0)) && fits_ftp_command(name);
}

std::optional<FtpListed> unix_entry(const QString& line)
{
    // "drwxr-xr-x 2 owner group 4096 Jan 02 12:00 name", the owner and group optional on some servers.
    static const QRegularExpression form(
        R"(^([-dlbcps])[-rwxsStTl+.@]{9,10}\s+\d+\s+(?:\S+\s+){1,2}(\d+)\s+\S+\s+\d+\s+[\d:]+\s(.+)$)");
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    QString name = match.captured(3);
    const QChar kind = match.captured(1).at(0);
    // A link is listed as "new -> old"; only "new" is a name on the server. It is given as a
    // normal file, even if it points to a folder.
    if (kind == u'l') {
        const qsizetype arrow = name.indexOf(" -> ");
        if (arrow > 0)
            name.truncate(arrow);
    }
    return FtpListed{name, kind == u'd' ? folder_attribute : normal_attribute, match.captured(2).toULongLong()};
}

std::optional<FtpListed> dos_entry(const QString& line)
{
    // "01-02-26  12:00PM       <DIR>          name" or "... 1234 name".
    static const QRegularExpression form(R"(^\d\d-\d\d-\d\d+\s+\d\d:\d\d[AP]M\s+(<DIR>|\d+)\s+(.+)$)",
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    // The same column holds either the mark or the size, so a folder gets size 0 here, while
    // `unix_entry` keeps the size listed for it.
    const bool folder = match.captured(1).compare("<DIR>", Qt::CaseInsensitive) == 0;
    return FtpListed{match.captured(2), folder ? folder_attribute : normal_attribute,
                     folder ? 0 : match.captured(1).toULongLong()};
}

/// A line that names no file: the total of blocks that "ls -l" opens with, an empty line, or a device, which no
/// transfer can fetch.
bool is_listing_aside(const QString& line)
{
    // A device has two numbers with a comma where a file has its size, as in "brw-rw---- 1 root
    // disk 8, 0 Jan 02 12:00 sda".
    static const QRegularExpression form(
        R"(^\s*$|^total\s+\d+\s*$|^[bc][-rwxsStTl+.@]{9,10}\s+\d+\s+(?:\S+\s+){1,2}\d+,\s*\d+\s+\S+\s+\d+\s+[\d:]+\s)");
    return form.match(line).hasMatch();
}

} // namespace

bool FtpGet(FtpServer server, QString remote, QString local, FtpTransfer transfer, const FtpNotices& notices)
{
    // The parameters are copies, so trimming them leaves the caller's values alone.
    trim(server);
    remote = remote.trimmed();
    local = local.trimmed();
    auto connection = FtpConnection::open(server);
    if (!connection) {
        say(notices, "Brak połączenia z serwerem: " + server.host);
        return false;
    }
    show(notices, "Transfer pliku: " + remote + " do: " + local + "...", 2);
    switch (connection->get(remote, local, transfer)) {
    case FtpEnd::done:
        show(notices, "Gotowe...", 1);
        return true;
    case FtpEnd::local_file:
        say(notices, "Nie można zapisać pliku: " + local);
        return false;
    case FtpEnd::refused:
        // A refusal by the server leaves the switch and ends in the brief note below, while a
        // local file that cannot be written gets a message.
        break;
    }
    show(notices, "Nie można pobrać wskazanego pliku...", 2);
    return false;
}

bool FtpPut(FtpServer server, QString local, QString remote, FtpTransfer transfer, const FtpNotices& notices)
{
    trim(server);
    local = local.trimmed();
    remote = remote.trimmed();
    // This call reports a failed connection itself, so nothing more is shown here.
    auto connection = connect2ftp(server, notices);
    if (!connection)
        return false;
    show(notices, "transfer danych, czekaj....", 2);
    switch (connection->put(local, remote, transfer)) {
    case FtpEnd::done:
        show(notices, local + " transfer zakończony.", 2);
        return true;
    case FtpEnd::local_file:
        say(notices, "Nie można odczytać pliku: " + local);
        return false;
    case FtpEnd::refused:
        // A refused upload is told only by the result, without a notice.
        break;
    }
    return false;
}

std::optional<FtpConnection> connect2ftp(const FtpServer& server, const FtpNotices& notices)
{
    auto connection = FtpConnection::open(server);
    if (!connection)
        say(notices, "Brak dostępu do serwera: " + server.host);
    return connection;
}

bool FptDelete(const FtpServer& server, const QString& remote)
{
    auto connection = FtpConnection::open(server);
    // The connection is tested first, so nothing is removed through one that did not open.
    return connection && connection->remove(remote);
}

void del_ftp(FtpServer con, const QString& con_fol, const QString& name)
{
    trim(con);
    // Folder and name are joined as they are, so the folder has to end with its own slash. The
    // result is dropped: the caller does not learn whether the file was deleted.
    FptDelete(con, con_fol.trimmed() + name);
}

bool FtpCreateDir(const FtpServer& server, const QString& folder, const FtpNotices& notices)
{
    auto connection = FtpConnection::open(server);
    if (!connection) {
        say(notices, "Brak dostępu do serwera FTP...");
        return false;
    }
    return connection->make_folder(folder);
}

Read<std::vector<FtpListed>> parse_ftp_listing(const InputFile& listing)
{
    std::vector<FtpListed> entries;
    for (const InputLine& input : lines_of(listing)) {
        const QString line = QString::fromUtf8(input.bytes);
        // The Unix form is tried first, then the DOS form, and only then the lines that may be
        // passed over. Any other line refuses the whole listing, so that no file goes missing from
        // it unnoticed.
        if (auto entry = unix_entry(line))
            entries.push_back(*entry);
        else if (auto other = dos_entry(line))
            entries.push_back(*other);
        else if (!is_listing_aside(line))
            return Unreadable::at(listing, FilePart::line, input.number,
                                  "nie rozpoznano wiersza listy plików: " + line.trimmed());
    }
    return entries;
}

bool matches_ftp_pattern(const QString& name, const QString& pattern)
{
    // "*.*" has to be caught here, since as a wildcard it would demand a dot and drop names such
    // as "README".
    if (pattern.isEmpty() || pattern == u"*.*" || pattern == u"*")
        return true;
    // The expression covers the whole name: "*.txt" takes "A.TXT" but not "a.txt.bak".
    const QRegularExpression form(QRegularExpression::wildcardToRegularExpression(pattern),
                                  QRegularExpression::CaseInsensitiveOption);
    return form.match(name).hasMatch();
}

std::optional<TftpDir> TftpDir::create(const FtpServer& server, QString my_fol, QString plk_typ)
{
    // The connection is opened before the object is built, so a session starts out with an open
    // one.
    auto connection = FtpConnection::open(server);
    if (!connection)
        return std::nullopt;
    return TftpDir(std::move(*connection), std::move(my_fol), std::move(plk_typ));
}

TftpDir::TftpDir(FtpConnection connection, QString my_fol, QString plk_typ)
    : connection_(std::move(connection)), my_fol_(std::move(my_fol)), plk_typ_(std::move(plk_typ))
{
}

QString TftpDir::GetCurrentDir() const
{
    return connection_.current_folder();
}

void TftpDir::EnumFiles()
{
    const QString folder = my_fol_.trimmed();
    int folders = 0;
    int files = 0;
    // A listing that fails or cannot be parsed leaves its reason in `failure_` and counts as
    // having no entries; rows from earlier calls stay.
    const auto listing = connection_.list(folder);
    if (!listing)
        failure_ = listing.refusal();
    // The listing is named by its folder as the server knows it.
    const auto entries =
        listing ? parse_ftp_listing({folder.startsWith(u'/') ? folder : GetCurrentDir() + folder, *listing})
                : Read<std::vector<FtpListed>>(std::vector<FtpListed>{});
    if (!entries)
        failure_ = entries.refusal().refusal();
    for (const FtpListed& listed : entries ? *entries : std::vector<FtpListed>{}) {
        // The pattern applies to folders too; an entry that does not match is neither counted nor
        // kept.
        if (!matches_ftp_pattern(listed.name, plk_typ_.trimmed()))
            continue;
        const bool is_folder = (listed.attributes & folder_attribute) != 0;
        (is_folder ? folders : files) += 1;
        rows_.push_back({.fpath = listed.name,
                         .fileattr = listed.attributes,
                         .filesize = listed.size,
                         .isfile = !is_folder,
                         .processed = !is_folder || listed.name == u"." || listed.name == u".."});
    }
    for (FtpEntry& row : rows_) {
        row.processed = true;
        row.dircount = folders;
        row.filecount = files;
    }
}

int TftpDir::NextNode()
{
    // The result is -1 when no row is waiting, 0 when the folder could not be entered and 1 when
    // the connection now stands in it.
    const auto next = std::ranges::find(rows_, false, &FtpEntry::processed);
    if (next == rows_.end())
        return -1;
    if (!connection_.change_folder(next->fpath.trimmed())) {
        // Marked here because the search would otherwise find the same folder again and never end.
        next->processed = true;
        next->accesserr = true;
        return 0;
    }
    return 1;
}

void TftpDir::ScanFiles()
{
    EnumFiles();
    for (int next = NextNode(); next != -1; next = NextNode())
        if (next == 1)
            EnumFiles();
}

bool downloads(TftpDir& session, const QString& name, const QString& local_folder)
{
    // The name is checked before anything is requested, because it becomes part of the local path.
    if (!is_plain_name(name))
        return false;
    // `local_folder` has to end with a separator, as the name is appended directly.
    return session.connection().get(name, local_folder + name, FtpTransfer::ascii) == FtpEnd::done;
}

} // namespace qal
