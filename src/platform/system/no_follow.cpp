#include "platform/system/no_follow.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qal {
namespace {

std::unique_ptr<QFile> opened(int descriptor, QIODevice::OpenMode mode)
{
    if (descriptor < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return nullptr;
    }
    return file;
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

} // namespace

std::unique_ptr<QFile> create_new_file(const QString& path, const QString& like)
{
    const int descriptor = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // A replacement keeps what the old file let others do; a link's own permissions mean nothing.
    struct stat old {};
    if (descriptor >= 0 && ::lstat(native(like).constData(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(descriptor, old.st_mode & 07777) != 0) {
        const int reason = errno;
        ::close(descriptor);
        ::unlink(native(path).constData());
        errno = reason;
        return nullptr;
    }
    return opened(descriptor, QIODevice::WriteOnly);
}

std::unique_ptr<QFile> open_to_append(const QString& path)
{
    return opened(::open(native(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666),
                  QIODevice::WriteOnly | QIODevice::Append);
}

bool put_in_place(const QString& from, const QString& to)
{
    return ::rename(native(from).constData(), native(to).constData()) == 0;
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

bool sync_folder(const QString& folder)
{
    const int descriptor = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

} // namespace qal
