#pragma once

#include <QtGlobal>

#include <functional>

namespace qal::transfer {

/// What a transfer did.
struct Outcome {
    int number = 0;  ///< the transfer's number on the server
    qint64 rows = 0; ///< rows sent or received
    /// An incremental sending carried every row again, the server's digests being of an older form than ours.
    bool resent = false;
};

/// Told the count of rows carried so far.
using RowCount = std::function<void(qint64 rows)>;

/// Rows carried between two counts.
constexpr qint64 rows_per_count = 10'000;

} // namespace qal::transfer
