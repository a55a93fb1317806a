#pragma once

#include "platform/files/reading.h"

#include <QStringList>

// The tables that another program leaves in a folder, copied into workbooks beside them so that a spreadsheet opens
// them: every row and field of "NAME.dbf" into "NAME.xls", an Excel 5 workbook.

namespace qal {

/// What a copy of a folder did.
struct TableCopies {
    QStringList written;                ///< the workbooks' paths
    std::vector<Unreadable> unreadable; ///< the tables that could not be read or held, left as they are
};

/// Copies each table of the real folder, in order of name, replacing a workbook of the same name. Each table is held
/// alone while it is read and copied; one that another program holds is left as it is. A workbook that cannot be
/// written throws, naming its path.
TableCopies copy_tables_to_workbooks(const QString& folder);

/// "Pliki zamieniono na XLS - ilość: N", with the tables that were not read below it.
QString table_copies_made(const TableCopies& copies);

} // namespace qal
