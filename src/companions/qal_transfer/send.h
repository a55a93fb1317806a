#pragma once

#include "companions/qal_transfer/order.h"
#include "companions/qal_transfer/outcome.h"

namespace qal {
class Book;
}

namespace qal::transfer {

class Server;

/// Sends the book's rows as the order asks, as one transfer of the server: all of it or nothing.
Outcome send(const Book& book, Server& server, const Order& order, const RowCount& count = {});

} // namespace qal::transfer
