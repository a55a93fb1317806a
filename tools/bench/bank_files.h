#pragma once

#include "bench/timing.h"

#include <QString>

namespace qal::bench {

/// Reads an MT940 file of this many transactions, on statements of 250 each, and writes its day's posting files
/// into `folder`; the median of three runs.
Duration statement_to_posting_files(const QString& folder, int transactions);

/// The same for a tab-separated posting list of this many lines.
Duration tab_list_to_posting_files(const QString& folder, int lines);

} // namespace qal::bench
