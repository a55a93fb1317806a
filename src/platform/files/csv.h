#pragma once

#include "platform/files/data_table.h"
#include "platform/values/code_page.h"

namespace qal {

/// The fields of a line of another program's list apart by `separator`; a field in double quotes may hold it, and ""
/// in one stands for ".
QStringList quoted_fields(const QString& line, QChar separator);

/// Creates or replaces a comma-separated file: the field names, then a line per row, with texts in quotes.
void write_csv(const QString& path, const TableView& table, CodePage page = CodePage::windows_1250);

} // namespace qal
