#pragma once

#include "platform/store/database.h"

namespace qal {

/// The SQLite handle behind a database: for the store's own code and its tests, which look beneath the queries.
Connection& connection_of(const Database& database);

} // namespace qal
