#include "platform/system/held_file.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qal {
namespace {

/// Locks the open file, not the process, so that closing another descriptor of it lets nothing go. The maker holds it
/// for writing; others test it with a lock for reading, which an open file for reading allows to any user.
bool locked(int descriptor, short type)
{
    struct flock whole {
        .l_type = type, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0
    };
    return ::fcntl(descriptor, F_OFD_SETLK, &whole) == 0;
}

/// Whether the file still has its name: a process that held it before this one may have removed it as done.
bool still_named(int descriptor)
{
    struct stat found {};
    return ::fstat(descriptor, &found) == 0 && found.st_nlink > 0;
}

std::optional<HeldFile> held(int descriptor, short type, auto make)
{
    if (descriptor < 0)
        return std::nullopt;
    if (!locked(descriptor, type) || !still_named(descriptor)) {
        ::close(descriptor);
        return std::nullopt;
    }
    return make(descriptor);
}

} // namespace

std::optional<HeldFile> HeldFile::create(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // Between making and locking, another process may take the file over as left behind, and remove it.
    auto file = held(descriptor, F_WRLCK, [&](int made) { return HeldFile(path, made); });
    if (descriptor >= 0 && !file)
        ::unlink(name.constData());
    return file;
}

std::optional<HeldFile> HeldFile::take_over(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    return held(descriptor, F_RDLCK, [&](int opened) { return HeldFile(path, opened); });
}

HeldFile::HeldFile(HeldFile&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1))
{
}

HeldFile::~HeldFile()
{
    if (descriptor_ < 0)
        return;
    locked(descriptor_, F_UNLCK);
    ::close(descriptor_);
}

bool HeldFile::write_through(QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor_, bytes.data() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return ::fsync(descriptor_) == 0;
}

QByteArray HeldFile::content(qsizetype limit) const
{
    QByteArray bytes;
    char piece[4096];
    for (off_t offset = 0; offset < limit;) {
        const ssize_t read =
            ::pread(descriptor_, piece, size_t(std::min<qsizetype>(sizeof piece, limit - offset)), offset);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return bytes;
        bytes.append(piece, read);
        offset += read;
    }
    return bytes;
}

bool HeldFile::remove()
{
    return ::unlink(QFile::encodeName(path_).constData()) == 0 || errno == ENOENT;
}

} // namespace qal
