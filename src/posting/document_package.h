#pragma once

#include "platform/files/reading.h"
#include "shell/tables/posting_files.h"

// A document package (.cQAL) is the content of a posting file as tagged text in code page 1250.

namespace qal {

/// Copies what a package keeps once for a whole document, and takes from its first line, beyond the document's key.
void copy_document_values(const Dekret& from, Dekret& to);

/// The date as a package has it: "2025-03-14", or "0000-00-00" for none.
QString dto_(Date date);

/// Creates or replaces the package that has the folder and the name of `path`, whatever its extension.
/// The rows of a document must be neighbours.
void gen_cQAL(const std::vector<Dekret>& lines, const QString& path);

/// The lines of all documents of a package. Refuses a file that is no package, or a number too wide for its field.
Read<std::vector<Dekret>> read_package(const InputFile& source);
static_assert(is_file_reader(read_package));
/// The same for a package that must be whole; its refusal is thrown.
std::vector<Dekret> read_package(const QString& path);

} // namespace qal
