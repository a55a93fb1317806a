/*
 * Chooses the kind and wording of file errors by looking at the path after an operation has
 * failed, and passes on troubles that should not stop a write. The error functions return an
 * `Error` for the caller to throw; `folder_to_write` throws by itself. The registered logs form a
 * stack shared by the whole process and guarded by one mutex.
 */
#include "platform/files/file_failures.h"

#include "platform/files/files.h"
#include "platform/system/no_follow.h"
#include "platform/system/system_error.h"

#include <QFileInfo>

#include <cerrno>
#include <mutex>

namespace qal {
namespace {

/// The log that hears the troubles, the latest made first; each one made keeps the one before it.
struct TroubleLogs {
    std::mutex guard;
    const FileTroubleLog* latest = nullptr;
};

TroubleLogs& trouble_logs()
{
    static TroubleLogs logs;
    return logs;
}

} // namespace

Error read_failure(const QString& path)
{
    const QFileInfo file(path);
    // The order matters: a missing file or a folder would otherwise be reported as a lack of
    // rights or a failed read.
    if (!file.exists())
        return {ErrorKind::missing, "Brak pliku.", path};
    if (file.isDir())
        return {ErrorKind::bad_path, "To jest folder, a nie plik.", path};
    return {file.isReadable() ? ErrorKind::io : ErrorKind::denied, "Nie mogę odczytać pliku.", path};
}

Error write_failure(const QString& message, const QString& path, int reason)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.path());
    const QString said = reason ? system_error_text(reason) : QString();
    if (!folder.isDir())
        return {ErrorKind::bad_path, message + ": brak foldera.", path, said};
    // A link to a folder does not count, since a replacement renames over the link itself.
    if (file.isDir() && !file.isSymLink())
        return {ErrorKind::bad_path, message + ": to jest folder.", path, said};
    // The rights seen now and the reported reason are both consulted, as either alone can miss a
    // refusal.
    if (!folder.isWritable() || (file.exists() && !file.isWritable()) || reason == EACCES || reason == EPERM ||
        reason == EROFS)
        return {ErrorKind::read_only, message + ": brak prawa zapisu.", path, said};
    if (!reason)
        return {ErrorKind::io, message + ".", path};
    QString words = system_error_words(reason);
    words[0] = words[0].toUpper();
    return {ErrorKind::io, message + ". " + words + '.', path, said};
}

Error link_refusal(const QString& message, const QString& path)
{
    return {ErrorKind::denied, message + ": to jest dowiązanie symboliczne.", path};
}

OpenFolder folder_to_write(const QString& path, const QString& message)
{
    const QString folder = QFileInfo(path).path();
    std::optional<OpenFolder> open = OpenFolder::open(folder);
    if (!open) {
        // Copied at once, because the calls that build the error may change `errno`.
        const int reason = errno;
        throw reason == ELOOP ? link_refusal(message, folder) : write_failure(message, path, reason);
    }
    return std::move(*open);
}

// Logs nest: when B is made after A, B hears the troubles, and its end hands them back to A.
FileTroubleLog::FileTroubleLog(std::function<void(const Error&)> log) : log_(std::move(log))
{
    TroubleLogs& logs = trouble_logs();
    const std::scoped_lock hold(logs.guard);
    previous_ = std::exchange(logs.latest, this);
}

FileTroubleLog::~FileTroubleLog()
{
    TroubleLogs& logs = trouble_logs();
    const std::scoped_lock hold(logs.guard);
    if (logs.latest == this)
        logs.latest = previous_;
}

// The log runs while the mutex is held, so it must not report a trouble itself, nor make or
// destroy a `FileTroubleLog`: that would deadlock. With no log registered the trouble is dropped.
void note_file_trouble(const Error& trouble)
{
    TroubleLogs& logs = trouble_logs();
    const std::scoped_lock hold(logs.guard);
    if (logs.latest)
        logs.latest->log_(trouble);
}

} // namespace qal
