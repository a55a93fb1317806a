#pragma once

#include "platform/store/table.h"

namespace qal {

/// The 75 tables of a year's book, in the order in which creation, verification and indexing walk them.
std::span<const AnyTable> def_bazy();

/// The catalogue's table of this name in any letter case, or null.
const AnyTable* find_table(QStringView name);

/// The fields of a table; none for an unknown name. Any "DOKUM..." is a station table, any "LST_..." a work list.
std::vector<FieldSpec> def_baza(QStringView name);

/// The 82 index tags in building order, which also numbers the tags of each table.
std::span<const AnyTag> def_tagi();

} // namespace qal
