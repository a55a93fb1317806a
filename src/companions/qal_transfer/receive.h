#pragma once

#include "companions/qal_transfer/order.h"
#include "companions/qal_transfer/outcome.h"
#include "platform/values/result.h"

namespace qal {
class Book;
}

namespace qal::transfer {

class Server;

/// Receives the rows that the client has not had yet into the book, in one transaction of the book; refuses when the
/// server holds nothing for the client's year.
Result<Outcome> receive(Book& book, Server& server, const Order& order, const RowCount& count = {});

} // namespace qal::transfer
