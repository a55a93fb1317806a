#pragma once

#include "companions/qal_transfer/server.h"
#include "platform/values/result.h"

#include <QStringList>

#include <functional>

namespace qal::transfer {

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
    Encryption encryption;

    bool sends() const { return kind != Kind::import; }
};

/// The 14 arguments, then optionally the seconds of silence, the encryption's mode ("preferowane", "wymagane" or
/// "weryfikowane"), the file of the certificate that signed the server's and the file of the server's public key,
/// each file "X" when there is none; the password is read by `password` when its argument is "-".
Result<Order> read_order(const QStringList& arguments, const std::function<QString()>& password);

} // namespace qal::transfer
