#pragma once

#include "bench/timing.h"
#include "shell/book.h"

namespace qal::bench {

/// The opening-balance file of the whole chart into `folder`, the receivables and payables of the settlement settings
/// given as their open items.
Duration opening_balance_file(Book& book, const QString& folder);

} // namespace qal::bench
