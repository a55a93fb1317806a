#include "platform/files/file_failures.h"

#include <QFileInfo>

namespace qal {

Error read_failure(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {ErrorKind::missing, "Brak pliku.", path};
    if (file.isDir())
        return {ErrorKind::bad_path, "To jest folder, a nie plik.", path};
    return {file.isReadable() ? ErrorKind::io : ErrorKind::denied, "Nie mogę odczytać pliku.", path};
}

Error write_failure(const QString& message, const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.path());
    if (!folder.isDir())
        return {ErrorKind::bad_path, message + ": brak foldera.", path};
    if (file.isDir())
        return {ErrorKind::bad_path, message + ": to jest folder.", path};
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return {ErrorKind::read_only, message + ": brak prawa zapisu.", path};
    return {ErrorKind::io, message + ".", path};
}

Error link_refusal(const QString& message, const QString& path)
{
    return {ErrorKind::denied, message + ": to jest dowiązanie symboliczne.", path};
}

} // namespace qal
