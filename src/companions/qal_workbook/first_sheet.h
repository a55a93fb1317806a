#pragma once

#include "platform/files/workbook.h"

namespace qal::workbook {

/// The rows of the first sheet, read in this process by the library. A damaged workbook can bring the library
/// down, so only the reader program calls this.
Read<std::vector<SheetRow>> first_sheet(const QString& path);
static_assert(is_file_reader(first_sheet));

/// The rows of the first sheet of the workbook `bytes` at `path` as its own records give them, without the library:
/// the reader reads so a workbook that the library refuses whole. Nothing for a file whose first sheet cannot be
/// found.
std::optional<Read<std::vector<SheetRow>>> stored_rows(const QString& path, const QByteArray& bytes);

} // namespace qal::workbook
