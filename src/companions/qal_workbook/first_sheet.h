#pragma once

#include "platform/files/workbook.h"

namespace qal::workbook {

/// The rows of the first sheet, read in this process by the library. A damaged workbook can bring the library
/// down, so only the reader program calls this.
Read<std::vector<SheetRow>> first_sheet(const QString& path);
static_assert(is_file_reader(first_sheet));

} // namespace qal::workbook
