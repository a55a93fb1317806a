#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace qal::transfer {

/// What a transfer did.
struct Outcome {
    int number = 0;  ///< the transfer's number on the server
    qint64 rows = 0; ///< rows sent or received
    /// An incremental sending carried every row again, the server's digests being of an older form than ours.
    bool resent = false;
    /// Why the server holds no note of a receipt whose rows the book holds all the same; empty when it noted it.
    QString unnoted;
};

/// The companion's end after a receipt whose rows the book holds but the server did not note, or may not have: the
/// program rebuilds the ledger then as after a complete one.
constexpr int received_unnoted = 3;

/// Told the count of rows carried so far.
using RowCount = std::function<void(qint64 rows)>;

/// Rows carried between two counts.
constexpr qint64 rows_per_count = 10'000;

} // namespace qal::transfer
