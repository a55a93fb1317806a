#pragma once

#include "platform/files/data_table.h"
#include "platform/values/code_page.h"

namespace qal {

/// Creates or replaces an Excel 5 workbook: the field names, then the rows, going on to a further sheet when one is
/// full.
void write_xls(const QString& path, const TableView& table, CodePage page = CodePage::windows_1250);

} // namespace qal
