/*
 * Creates or takes over a locked file and carries it from opening to removal. Both ways in end in
 * one helper that locks the descriptor and checks its name before a HeldFile exists, so an object
 * starts out holding the lock. It owns that descriptor and another for the folder, and its
 * destructor releases both. Removal goes by name within that folder and leaves the lock in place
 * until destruction.
 */
#include "platform/system/held_file.h"

#include "platform/system/open_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qal {
namespace {

/// The maker holds the file locked for writing; others test it with a lock for reading, which an open file for reading
/// allows to any user.
std::optional<HeldFile> held(int descriptor, short type, auto make)
{
    if (descriptor < 0)
        return std::nullopt;
    // The lock comes before the name check: a previous holder may have removed the file after it
    // was opened here, and a lock on a nameless file protects nothing.
    if (!lock_open_file(descriptor, type) || !still_named(descriptor)) {
        ::close(descriptor);
        return std::nullopt;
    }
    return make(descriptor);
}

} // namespace

// The duplicated descriptor lets this object outlive the caller's OpenFolder, as the path overload
// of create needs.
HeldFile::HeldFile(const OpenFolder& folder, const QString& name, int descriptor)
    : path_(folder.path_of(name)), name_(name), folder_(::dup(folder.descriptor())), descriptor_(descriptor)
{
}

std::optional<HeldFile> HeldFile::create(const OpenFolder& folder, const QString& name)
{
    const QByteArray own = QFile::encodeName(name);
    const int descriptor =
        ::openat(folder.descriptor(), own.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // Between making and locking, another process may take the file over as left behind, and remove it.
    auto file = held(descriptor, F_WRLCK, [&](int made) { return HeldFile(folder, name, made); });
    // A descriptor of 0 or more, though closed by now, shows that this call made the file; one
    // that already existed is left alone.
    if (descriptor >= 0 && !file)
        ::unlinkat(folder.descriptor(), own.constData(), 0);
    return file;
}

std::optional<HeldFile> HeldFile::take_over(const OpenFolder& folder, const QString& name)
{
    // Opened for reading only, so write_through fails on a file taken over.
    const int descriptor = folder.open_plain_file(name, O_RDONLY);
    return held(descriptor, F_RDLCK, [&](int opened) { return HeldFile(folder, name, opened); });
}

std::optional<HeldFile> HeldFile::create(const QString& path)
{
    const std::optional<OpenFolder> folder = OpenFolder::open(QFileInfo(path).path());
    return folder ? create(*folder, QFileInfo(path).fileName()) : std::nullopt;
}

HeldFile::HeldFile(HeldFile&& other) noexcept
    : path_(std::move(other.path_)), name_(std::move(other.name_)), folder_(std::exchange(other.folder_, -1)),
      descriptor_(std::exchange(other.descriptor_, -1))
{
}

HeldFile::~HeldFile()
{
    if (folder_ >= 0)
        ::close(folder_);
    if (descriptor_ < 0)
        return;
    lock_open_file(descriptor_, F_UNLCK);
    ::close(descriptor_);
}

bool HeldFile::write_through(QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A write may be partial: if 4096 of 10000 bytes go out, the next starts at 4096.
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
    // With a limit of 5000 the pieces are at most 4096 and 904 bytes; pread leaves the position
    // for appending unmoved.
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
    return ::unlinkat(folder_, QFile::encodeName(name_).constData(), 0) == 0 || errno == ENOENT;
}

} // namespace qal
