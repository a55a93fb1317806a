#pragma once

#include "bench/timing.h"
#include "shell/book.h"

namespace qal::bench {

/// The times of the transfer through a MariaDB server of the bench's own, there and back: the book to the server and
/// from it into an empty book of the same year, without the ledger rebuild that follows a receipt.
struct TransferTimes {
    Duration whole_book;
    Duration new_documents; ///< 100 documents posted since, incrementally
};

TransferTimes server_transfer(Book& office, const QString& folder);

} // namespace qal::bench
