#include "platform/system/no_follow.h"

#include "platform/system/open_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qal {
namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

/// Closes the descriptor and leaves `errno` as the failure before it set it.
void close_keeping_errno(int descriptor)
{
    const int reason = errno;
    ::close(descriptor);
    errno = reason;
}

std::unique_ptr<QFile> opened(int descriptor, QIODevice::OpenMode mode)
{
    if (descriptor < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        close_keeping_errno(descriptor);
        return nullptr;
    }
    return file;
}

/// Whether a link was made by the user himself or by the administrator: his own way to his files, such as a working
/// root or a drive's folder that leads to a network drive. Anybody else's link in a folder that others write may lead
/// the writer to files of the link maker's choosing.
bool made_by_user_or_administrator(const struct stat& link)
{
    return link.st_uid == ::geteuid() || link.st_uid == 0;
}

/// The folder that a link leads to, `link` held open as the link itself, so that the owner checked is that of the link
/// followed; a relative target starts from `above`, the folder the link lies in.
int open_through(int above, int link)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(link, "", target.data(), target.size() - 1);
    if (length < 0)
        return -1;
    target.truncate(length);
    return ::openat(above, target.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// The folder `name` of `above`, where a link in its place is followed only as far as it is the user's own.
int open_folder_in(int above, const QByteArray& name)
{
    const int descriptor = ::openat(above, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor >= 0)
        return descriptor;
    const int reason = errno;
    const int link = ::openat(above, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    struct stat found {};
    if (link < 0 || ::fstat(link, &found) != 0 || !S_ISLNK(found.st_mode)) {
        if (link >= 0)
            ::close(link);
        errno = reason;
        return -1;
    }
    const int followed = made_by_user_or_administrator(found) ? open_through(above, link) : -1;
    if (!made_by_user_or_administrator(found))
        errno = ELOOP;
    close_keeping_errno(link);
    return followed;
}

int open_folder(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    const QString name = QFileInfo(clean).fileName();
    if (name.isEmpty() || name == "." || name == "..")
        return ::open(native(clean).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int above = ::open(native(QFileInfo(clean).path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (above < 0)
        return -1;
    const int descriptor = open_folder_in(above, native(name));
    close_keeping_errno(above);
    return descriptor;
}

} // namespace

std::optional<OpenFolder> OpenFolder::open(const QString& path)
{
    const int descriptor = open_folder(path);
    if (descriptor < 0)
        return std::nullopt;
    return OpenFolder(QDir::cleanPath(path), descriptor);
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1))
{
}

OpenFolder::~OpenFolder()
{
    if (descriptor_ >= 0)
        close_keeping_errno(descriptor_);
}

std::unique_ptr<QFile> OpenFolder::create_new(const QString& name, const QString& like, bool* group_lost) const
{
    const QByteArray own = native(name);
    const int descriptor =
        ::openat(descriptor_, own.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return nullptr;
    const auto failed = [&](int reason) {
        ::close(descriptor);
        ::unlinkat(descriptor_, own.constData(), 0);
        errno = reason;
        return nullptr;
    };
    // Between making and locking, another copy may take the file for one left behind by a crash, and remove it.
    if (!lock_open_file(descriptor, F_WRLCK))
        return failed(EAGAIN);
    if (!still_named(descriptor))
        return failed(ENOENT);
    // A replacement keeps what the old file let others do, and its group first, since a change of group may clear
    // the mode's set-group bit; a link's own owner and permissions mean nothing.
    struct stat old {};
    if (!like.isEmpty() && ::fstatat(descriptor_, native(like).constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(old.st_mode)) {
        struct stat made {};
        if (::fstat(descriptor, &made) == 0 && made.st_gid != old.st_gid && ::fchown(descriptor, -1, old.st_gid) != 0 &&
            group_lost)
            *group_lost = true;
        if (::fchmod(descriptor, old.st_mode & 07777) != 0)
            return failed(errno);
    }
    return opened(descriptor, QIODevice::WriteOnly);
}

std::unique_ptr<QFile> OpenFolder::open_to_append(const QString& name) const
{
    // Without waiting: a FIFO in the log's place would hold the writer until another program reads it.
    const int descriptor = ::openat(descriptor_, native(name).constData(),
                                    O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return nullptr;
    struct stat found {};
    if (::fstat(descriptor, &found) != 0 || !S_ISREG(found.st_mode)) {
        ::close(descriptor);
        errno = EINVAL;
        return nullptr;
    }
    return opened(descriptor, QIODevice::WriteOnly | QIODevice::Append);
}

bool OpenFolder::rename(const QString& from, const OpenFolder& target, const QString& to) const
{
    return ::renameat(descriptor_, native(from).constData(), target.descriptor_, native(to).constData()) == 0;
}

bool OpenFolder::remove(const QString& name) const
{
    return ::unlinkat(descriptor_, native(name).constData(), 0) == 0 || errno == ENOENT;
}

bool OpenFolder::sync() const
{
    return ::fsync(descriptor_) == 0;
}

OpenFolder::Entry OpenFolder::entry(const QString& name) const
{
    struct stat found {};
    if (::fstatat(descriptor_, native(name).constData(), &found, AT_SYMLINK_NOFOLLOW) != 0)
        return Entry::none;
    return S_ISREG(found.st_mode) ? Entry::file : S_ISDIR(found.st_mode) ? Entry::folder : Entry::other;
}

QStringList OpenFolder::names() const
{
    QStringList names;
    const int own = ::dup(descriptor_);
    DIR* listing = own < 0 ? nullptr : ::fdopendir(own);
    if (!listing) {
        if (own >= 0)
            ::close(own);
        return names;
    }
    ::rewinddir(listing);
    while (const dirent* found = ::readdir(listing))
        if (const QString name = QFile::decodeName(found->d_name); name != "." && name != "..")
            names << name;
    ::closedir(listing);
    return names;
}

int OpenFolder::open_plain_file(const QString& name, int flags) const
{
    const QByteArray own = native(name);
    // Looked at first, since merely opening a device may set it working.
    if (entry(name) != Entry::file) {
        errno = EINVAL;
        return -1;
    }
    const int descriptor = ::openat(descriptor_, own.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    // The name may have been given to something else between the look and the opening.
    struct stat found {};
    if (::fstat(descriptor, &found) != 0 || !S_ISREG(found.st_mode) ||
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        errno = EINVAL;
        return -1;
    }
    return descriptor;
}

bool OpenFolder::remove_if_abandoned(const QString& name) const
{
    const int descriptor = open_plain_file(name, O_RDONLY);
    if (descriptor < 0)
        return false;
    struct stat held {};
    struct stat named {};
    const QByteArray own = native(name);
    const bool removed = lock_open_file(descriptor, F_RDLCK) && ::fstat(descriptor, &held) == 0 &&
                         ::fstatat(descriptor_, own.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                         held.st_ino == named.st_ino && held.st_dev == named.st_dev &&
                         ::unlinkat(descriptor_, own.constData(), 0) == 0;
    ::close(descriptor);
    return removed;
}

/// Thirteen letters or digits hold any 64-bit number in base 36; always as many, so that a name is known for ours.
constexpr qsizetype suffix_digits = 13;

QString temporary_suffix()
{
    return ".~" + QString::number(QRandomGenerator::system()->generate64(), 36).rightJustified(suffix_digits, u'0');
}

bool has_temporary_suffix(const QString& name)
{
    const qsizetype start = name.size() - suffix_digits - 2;
    if (start < 1 || !QStringView(name).sliced(start).startsWith(u".~"))
        return false;
    for (const QChar letter : QStringView(name).sliced(start + 2))
        if (!(letter >= u'0' && letter <= u'9') && !(letter >= u'a' && letter <= u'z'))
            return false;
    return true;
}

std::unique_ptr<QFile> create_new_file(const QString& path, const QString& like)
{
    const std::optional<OpenFolder> folder = OpenFolder::open(QFileInfo(path).path());
    if (!folder)
        return nullptr;
    const QString like_name = QFileInfo(like).path() == QFileInfo(path).path() ? QFileInfo(like).fileName() : QString();
    return folder->create_new(QFileInfo(path).fileName(), like_name);
}

bool put_in_place(const QString& from, const QString& to)
{
    const std::optional<OpenFolder> folder = OpenFolder::open(QFileInfo(to).path());
    return folder && QFileInfo(from).path() == QFileInfo(to).path() &&
           folder->rename(QFileInfo(from).fileName(), QFileInfo(to).fileName()) && folder->sync();
}

bool is_link(const QString& path)
{
    struct stat found {};
    return ::lstat(native(path).constData(), &found) == 0 && S_ISLNK(found.st_mode);
}

bool sync_to_disk(QFile& file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

} // namespace qal
