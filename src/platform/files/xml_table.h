#pragma once

#include "platform/files/data_table.h"
#include "platform/files/reading.h"

// A table as XML in code page 1250: under the root one element for each row, in it one for each field.

namespace qal {

/// Creates or replaces the file; `row_name` names the rows' elements.
void write_xml_table(const QString& path, const QString& row_name, const TableView& table);

/// Reads the named fields, as texts, of the rows under any root. Refuses a file that is malformed, holds other rows or
/// has a document type, through which it could pull in other files.
Read<DataTable> read_xml_table(const InputFile& source, const QString& row_name, const QStringList& field_names);
static_assert(is_file_reader(read_xml_table));
/// The same for a list that must be whole; its refusal is thrown.
DataTable read_xml_table(const QString& path, const QString& row_name, const QStringList& field_names);

} // namespace qal
