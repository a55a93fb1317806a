#pragma once

#include "platform/values/error.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

namespace qal {

/// A server's answer, or the reason why none came.
struct HttpReply {
    int status = 0;  ///< 0 when no whole answer came
    QByteArray body; ///< kept for a refusal too, which often explains itself
    QString failure; ///< in Polish; empty when the server answered with success

    /// The server answered with success and the whole body arrived.
    bool ok() const { return failure.isEmpty(); }
};

/// Fetches an http or https address. The time limit covers the whole exchange; user input waits meanwhile. A body
/// longer than `size_limit` bytes is given up unread, since a server that sends more than its caller can want has lost
/// its way or means harm. A failed connection is told in Polish in the reply, and in the network library's own words
/// to `log`, for the error log.
[[nodiscard]] HttpReply http_get(const QUrl& address, std::chrono::milliseconds time_limit, qint64 size_limit,
                                 const std::function<void(const Error&)>& log = {});

} // namespace qal
