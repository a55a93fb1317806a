#pragma once

#include "platform/values/result.h"

#include <QStringList>

#include <functional>

namespace qal {
class Book;
}

namespace qal::transfer {

class Server;

/// What the command line asks for.
struct Order {
    enum class Kind : char { import = 'I', export_ = 'E', collection = 'W', analysis = 'C' };

    QString server;
    QString database;
    QString user;
    QString password;
    int client = 0; ///< the client's number, or the branch's for debt collection
    int year = 0;
    QString folder;
    Kind kind = Kind::export_;
    bool everything = false; ///< "ALL"; otherwise only what changed since the last transfer
    QString left_out;        ///< for debt collection: the document symbol that stays behind
    QString customers;       ///< account groups joined by "#", or "X"
    QString suppliers;
    QString fiscal_year;
    QString first_day;
    QString last_day;
    int silence = 60; ///< seconds that the server may stay silent before the transfer gives up

    bool sends() const { return kind != Kind::import; }
};

/// The 14 arguments and the optional seconds of silence; the password is read by `password` when its argument is "-".
Result<Order> read_order(const QStringList& arguments, const std::function<QString()>& password);

/// What a transfer did.
struct Outcome {
    int number = 0;  ///< the transfer's number on the server
    qint64 rows = 0; ///< rows sent or received
};

/// Told the count of rows carried so far.
using RowCount = std::function<void(qint64 rows)>;

/// Makes the firm's database and tables where they are missing, and works in it.
void use_database(Server& server, const QString& database, bool create);

/// Sends the book's rows as the order asks, as one transfer of the server: all of it or nothing.
Outcome send(const Book& book, Server& server, const Order& order, const RowCount& count = {});

/// Receives the rows that the client has not had yet into the book, in one transaction of the book; refuses when the
/// server holds nothing for the client's year.
Result<Outcome> receive(Book& book, Server& server, const Order& order, const RowCount& count = {});

} // namespace qal::transfer
