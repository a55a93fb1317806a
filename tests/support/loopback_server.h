#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <future>
#include <map>
#include <utility>

namespace qal {

/// A port of the loopback interface that nothing listens on now, for a server that a test starts.
int free_loopback_port();

/// A socket listening on a free port of the loopback interface, and its address as "http://127.0.0.1:PORT".
struct LoopbackListener {
    int socket;
    QString address;

    /// Throws `std::system_error` naming `who` when no port can be had.
    static LoopbackListener open(const char* who);
};

/// Answers HTTP requests on the loopback interface, from a thread of its own, so that the test may be blocked
/// meanwhile.
class LoopbackServer {
public:
    /// A status and a body.
    using Answer = std::pair<int, QByteArray>;

    /// Gives every request the same answer.
    LoopbackServer(int status, const QByteArray& body);
    /// Answers each path and query with its own; any other with 404.
    explicit LoopbackServer(std::map<QString, Answer> answers);
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT".
    const QString& address() const { return address_; }
    /// Stops the server and gives the paths and queries that it was asked for, one a line; empty when nobody asked.
    QString asked();

private:
    LoopbackServer(std::function<Answer(const QString& asked)> answer);

    int listener_;
    QString address_;
    std::shared_future<QString> asked_;
};

} // namespace qal
