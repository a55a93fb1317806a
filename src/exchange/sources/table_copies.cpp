#include "exchange/sources/table_copies.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/xls.h"

#include <QFileInfo>

namespace qal {

TableCopies copy_tables_to_workbooks(const QString& folder)
{
    TableCopies copies;
    for (const FileEntry& file : list_files(folder, "*.dbf")) {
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
