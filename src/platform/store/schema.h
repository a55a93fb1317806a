#pragma once

#include "platform/store/database.h"

#include <QStringList>

#include <span>
#include <vector>

namespace qal {

/// Whether the file has a table of this name, in any letter case.
bool has_table(const Database& database, const QString& name);
/// A stored table's fields, without the record number and the deletion mark; none when there is no such table.
std::vector<FieldSpec> stored_fields(const Database& database, const QString& name);
/// Whether the stored table has the defined fields, in their order, with their types, widths and decimals.
bool matches_definition(const Database& database, const AnyTable& table);

/// Makes the table, empty.
void create_table(Database& database, const AnyTable& table);
/// Appends rows given as values of the named fields, as `Database::insert_by_name` does one, matching the names once
/// for all of them: other fields stay empty, unknown names are passed over.
void insert_rows_by_name(Database& database, const AnyTable& table, std::span<const FieldSpec> fields,
                         std::span<const std::vector<Value>> rows);
/// Gives a stored table its defined structure. Values move by field name; rows marked deleted and indexes go.
void convert_table(Database& database, const AnyTable& table);

bool has_index(const Database& database, const AnyTag& tag);
/// Builds the tag's index unless it is there.
void create_index(Database& database, const AnyTag& tag);
/// Drops the tag's index if it is there.
void drop_index(Database& database, const AnyTag& tag);

/// What SQLite's integrity check finds wrong; nothing for a sound file.
QStringList integrity_faults(const Database& database);

} // namespace qal
