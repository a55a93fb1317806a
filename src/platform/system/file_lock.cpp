/*
 * Keeps locks on single bytes of a side file, one byte per slot, through Linux open file
 * description locks. `take` opens a descriptor of its own for each lock and leaves the locking to
 * `change_to`; the object then owns the descriptor until it is destroyed.
 */
#include "platform/system/file_lock.h"

#include "platform/values/error.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qal {
namespace {

struct flock slot_range(int slot, short type)
{
    // Slot 5 is the byte at offset 5; the file needn't be that long. The unnamed `l_pid` becomes
    // zero, which these locks require.
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = slot, .l_len = 1};
}

[[noreturn]] void fail(const QString& path, int reason)
{
    // EBADF comes from asking for an exclusive lock on a descriptor opened for reading only.
    if (reason == EACCES || reason == EROFS || reason == EBADF)
        throw Error(ErrorKind::read_only, "Brak prawa zapisu do pliku blokad.", path);
    throw Error(ErrorKind::io, "Nie można założyć blokady pliku.", path);
}

} // namespace

std::optional<FileLock> FileLock::take(const QString& path, int slot, Mode mode)
{
    const QByteArray name = QFile::encodeName(path);
    int descriptor = open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // Saved before the second open can overwrite it, so the error tells why writing was refused. A
    // shared lock needs only a readable file.
    const int reason = errno;
    if (descriptor < 0 && mode == Mode::shared)
        descriptor = open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        fail(path, reason);

    // Owned before locking, so the descriptor is closed whether `change_to` returns false or
    // throws.
    FileLock lock(path, descriptor, slot);
    return lock.change_to(mode) ? std::optional(std::move(lock)) : std::nullopt;
}

bool FileLock::is_held(const QString& path, int slot)
{
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // Asking about a write lock finds holders of either mode; the kernel sets F_UNLCK when none
    // conflicts.
    struct flock range = slot_range(slot, F_WRLCK);
    const bool held = fcntl(descriptor, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
    close(descriptor);
    return held;
}

FileLock::FileLock(FileLock&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)), slot_(other.slot_)
{
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    // The old lock moves to `other` and is released when that is destroyed.
    std::swap(path_, other.path_);
    std::swap(descriptor_, other.descriptor_);
    std::swap(slot_, other.slot_);
    return *this;
}

FileLock::~FileLock()
{
    if (descriptor_ < 0)
        return;
    // Closing alone would leave the lock with a child process that has not yet dropped the descriptor.
    struct flock range = slot_range(slot_, F_UNLCK);
    fcntl(descriptor_, F_OFD_SETLK, &range);
    close(descriptor_);
}

bool FileLock::change_to(Mode mode)
{
    // Locks of the open file, not of the process: those would all go when any descriptor of the file is closed.
    struct flock range = slot_range(slot_, mode == Mode::shared ? F_RDLCK : F_WRLCK);
    if (fcntl(descriptor_, F_OFD_SETLK, &range) == 0)
        return true;
    if (errno != EAGAIN && errno != EACCES)
        fail(path_, errno);
    return false;
}

} // namespace qal
