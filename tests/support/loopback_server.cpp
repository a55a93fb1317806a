/*
 * A small HTTP server on the loopback address that answers from a function and remembers what it
 * was asked. The constructors with a fixed answer or a map wrap it in such a function and delegate
 * to the last one, which opens the listener and runs serve on a thread of its own. asked() stops
 * that thread and collects the requested paths, one per line.
 */
#include "support/loopback_server.h"

#include <QStringList>
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qal {
namespace {

/// Appends what comes next; false once the client has gone.
bool receive(int connection, QByteArray& received)
{
    char piece[1024];
    const ssize_t size = ::recv(connection, piece, sizeof piece, 0);
    if (size > 0)
        received.append(piece, size);
    return size > 0;
}

// Takes one connection at a time and one request from each, and ends when accept4 fails. The
// answer function runs on this thread, not on the test's.
QString serve(int listener, const std::function<LoopbackServer::Answer(const QString&)>& answer)
{
    QStringList asked;
    for (int connection; (connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        QByteArray request;
        // A request may come in several pieces; the empty line marks the end of its headers.
        while (!request.contains("\r\n\r\n") && receive(connection, request)) {
        }
        // The second word of the request line: "GET /rates HTTP/1.1" gives "/rates". A request
        // without one gives an empty text.
        asked << QString::fromUtf8(request.split(' ').value(1));
        const auto [status, body] = answer(asked.back());
        const QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) +
                                 " -\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
                                 "\r\n\r\n" + body;
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(connection);
    }
    return asked.join(u'\n');
}

} // namespace

LoopbackServer::LoopbackServer(int status, const QByteArray& body)
    : LoopbackServer([status, body](const QString&) {
          return Answer{status, body};
      })
{
}

LoopbackServer::LoopbackServer(std::map<QString, Answer> answers)
    : LoopbackServer([answers = std::move(answers)](const QString& asked) {
          const auto found = answers.find(asked);
          return found == answers.end() ? Answer{404, "404 NotFound"} : found->second;
      })
{
}

LoopbackListener LoopbackListener::open(const char* who)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at 0, so bind picks a free one and getsockname writes it back into place
    // for the address below.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* any_place = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    if (::bind(listener, any_place, size) != 0 || ::listen(listener, 8) != 0 ||
        ::getsockname(listener, any_place, &size) != 0)
        throw std::system_error(errno, std::generic_category(), who);
    return {listener, "http://127.0.0.1:" + QString::number(ntohs(place.sin_port))};
}

LoopbackServer::LoopbackServer(std::function<Answer(const QString& asked)> answer)
{
    LoopbackListener listener = LoopbackListener::open("loopback server");
    listener_ = listener.socket;
    address_ = std::move(listener.address);
    asked_ = std::async(std::launch::async, serve, listener_, std::move(answer));
}

LoopbackServer::~LoopbackServer()
{
    // The thread must be done before the descriptor closes; otherwise its number could be reused
    // while serve still accepts on it.
    asked();
    ::close(listener_);
}

QString LoopbackServer::asked()
{
    ::shutdown(listener_, SHUT_RDWR);
    // The shutdown wakes the waiting accept4 with an error; without it this would wait forever.
    return asked_.get();
}

// The port is released again before returning, so it is free only at that moment and the caller
// must be ready to find it taken.
int free_loopback_port()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

} // namespace qal
