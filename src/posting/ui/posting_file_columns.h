#pragma once

#include "platform/files/files.h"
#include "platform/ui/grid.h"
#include "posting/file_documents.h"

// The columns of the three grids of the posting-file page.

namespace qal {

class Book;

/// A file is shown in full as it was read, and with fewer columns once it has been written back.
enum class FileView { as_read, rewritten };

/// The files of a folder.
std::vector<ui::Column<FileEntry>> file_columns();
/// The documents of a file.
std::vector<ui::Column<FileDocument>> file_document_columns(FileView view);
/// The lines of a document.
std::vector<ui::Column<Dekret>> file_line_columns(const Book& book, FileView view);

} // namespace qal
