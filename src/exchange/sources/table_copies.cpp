#include "exchange/sources/table_copies.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/xls.h"
#include "platform/system/file_lock.h"
#include "platform/values/error.h"

#include <QFileInfo>

namespace qal {
namespace {

/// The hold on a table that keeps other programs from changing it while it is copied: its first byte locked as a
/// program that writes it locks it; nothing when another program holds it so.
std::optional<FileLock> hold_alone(const QString& path)
{
    try {
        return FileLock::take(path, 0, FileLock::Mode::exclusive);
    } catch (const Error& error) {
        if (error.kind() != ErrorKind::read_only)
            throw;
        // A table that we may not write can be held against its writers alone.
        return FileLock::take(path, 0, FileLock::Mode::shared);
    }
}

} // namespace

TableCopies copy_tables_to_workbooks(const QString& folder)
{
    TableCopies copies;
    for (const FileEntry& file : list_files(folder, "*.dbf")) {
        // Gone since the folder was listed: a hold would make it anew.
        if (!file_exists(file.path))
            continue;
        const auto held = hold_alone(file.path);
        if (!held) {
            copies.unreadable.push_back(
                Unreadable::at({file.path, {}}, FilePart::file, 0, "Tabela jest otwarta w innym programie."));
            continue;
        }
        const auto table = read_dbf(InputFile::read(file.path));
        if (!table) {
            copies.unreadable.push_back(table.refusal());
            continue;
        }
        const QString path = path_in(folder, QFileInfo(file.name).completeBaseName() + ".xls");
        write_xls(path, *table);
        copies.written << path;
    }
    return copies;
}

QString table_copies_made(const TableCopies& copies)
{
    QString text = QString("Pliki zamieniono na XLS - ilość: %1").arg(copies.written.size());
    if (!copies.unreadable.empty())
        text += "\n\nNie odczytano (pominięte):";
    for (const Unreadable& table : copies.unreadable)
        text += "\n" + table.text();
    return text;
}

} // namespace qal
