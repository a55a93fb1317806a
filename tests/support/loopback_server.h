#pragma once

#include <QByteArray>
#include <QString>

#include <future>

namespace qal {

/// Answers one HTTP request on the loopback interface, from a thread of its own, so that the test may be blocked
/// meanwhile.
class LoopbackServer {
public:
    LoopbackServer(int status, const QByteArray& body);
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT".
    const QString& address() const { return address_; }
    /// Stops the server and gives the path and query that it was asked for; empty when nobody asked.
    QString asked();

private:
    int listener_;
    QString address_;
    std::shared_future<QString> asked_;
};

} // namespace qal
