#pragma once

#include "platform/files/data_table.h"
#include "platform/values/code_page.h"

namespace qal {

/// Creates or replaces a comma-separated file: the field names, then a line per row, with texts in quotes.
void write_csv(const QString& path, const TableView& table, CodePage page = CodePage::windows_1250);

} // namespace qal
