#pragma once

#include "platform/store/database.h"

namespace qal {

/// Appends to `target` the live rows of a table that can still be read from a damaged file, in their order.
/// False when some could not be.
bool salvage_table(const Database& damaged, Database& target, const AnyTable& table);

} // namespace qal
