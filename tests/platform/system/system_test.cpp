/*
 * Exercises the process, secret and HTTP functions against real things: child processes, key files
 * in temporary folders and servers on loopback. The HTTP servers run in the test's own thread, so
 * http_get must keep the event loop turning while it waits, or the lambdas that accept the
 * connection and write the answer would not run. The helper functions keep their server as a local
 * object, which therefore lives just as long as the one request they make. Failures are checked
 * through returned values, except for a key that cannot be written, which throws.
 */
#include "platform/system/http.h"
#include "platform/system/program.h"
#include "platform/system/secrets.h"
#include "platform/values/error.h"
#include "support/unwritable.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qal {
namespace {

using namespace std::chrono_literals;

TEST(Program, GetsItsArgumentsUninterpreted)
{
    // printf repeats its format for each further argument, so every argument comes back closed by
    // a bar. A shell in between would have split "a b" or turned $(echo x) into x.
    const ProgramRun run = run_program({"printf", {"%s|", "a b", "$(echo x); żółć"}}, 10s);
    EXPECT_TRUE(run.succeeded());
    EXPECT_EQ(run.output, "a b|$(echo x); żółć|");
}

TEST(Program, TellsHowItFailed)
{
    // This one starts properly and ends with a non-zero status, unlike the missing program below,
    // which does not start.
    EXPECT_FALSE(run_program({"false", {}}, 10s).succeeded());
    // The run has to end at the 50 ms limit and not wait out the 30 seconds of sleep.
    EXPECT_EQ(run_program({"sleep", {"30"}}, 50ms).end, ProgramRun::End::timed_out);
    EXPECT_EQ(run_program({"/no/such/program", {}}, 10s).end, ProgramRun::End::not_started);
    EXPECT_FALSE(start_program({"/no/such/program", {}}));
}

TEST(Program, IsFoundInAnyCaseWithOrWithoutExe)
{
    const QTemporaryDir folder;
    for (const char* name : {"qv_jpk", "OTHER.EXE", "data.exe"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // data.exe stays without the execute permission, so it can show that a matching name alone
        // is not enough.
        if (!file.fileName().endsWith("data.exe"))
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    // The asked name and the name on disk differ in case and in the suffix, in both directions.
    // The result carries the spelling found on disk, which matters on a case-sensitive file
    // system.
    EXPECT_EQ(find_program("QV_JPK.EXE", folder.path()), folder.filePath("qv_jpk"));
    EXPECT_EQ(find_program("other", folder.path()), folder.filePath("OTHER.EXE"));
    EXPECT_EQ(find_program("data.exe", folder.path()), std::nullopt);
}

TEST(PasswordDigest, IsSaltedAndMatchesOnlyItsPassword)
{
    const QString digest = password_digest("ŻÓŁĆ");
    EXPECT_TRUE(is_password_digest(digest));
    EXPECT_FALSE(is_password_digest("$argon2id$AB"));
    // The salt makes two digests of one password differ, so a stored digest can be checked only
    // with password_matches, not by making a new one and comparing.
    EXPECT_NE(digest, password_digest("ŻÓŁĆ"));
    EXPECT_TRUE(password_matches("ŻÓŁĆ", digest));
    EXPECT_FALSE(password_matches("ZOLC", digest));
    EXPECT_FALSE(password_matches("", ""));
}

TEST(UserSecrets, AreReadOnlyWithTheUsersOwnKey)
{
    const QTemporaryDir folder;
    // The folder "new" does not exist yet, so protect has to create it before it can write the
    // key.
    const QString key_file = folder.filePath("new/secret.key");
    const QString sealed = UserSecrets(key_file).protect("hasło");
    // A separate object opens what the first one sealed, so the key must have come back from the
    // file and not from memory.
    EXPECT_EQ(UserSecrets(key_file).reveal(sealed), QString("hasło"));
    EXPECT_FALSE(QFile::permissions(key_file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));

    const UserSecrets other(folder.filePath("other.key"));
    EXPECT_NE(other.protect("hasło"), sealed);
    // A text sealed with another key gives no value instead of garbage. The same goes below for a
    // text that was not sealed at all.
    EXPECT_EQ(other.reveal(sealed), std::nullopt);
    EXPECT_EQ(UserSecrets(key_file).reveal("hasło"), std::nullopt);
}

TEST(UserSecrets, AKeyThatCannotBeWrittenIsAnErrorAndNoKeyAtAll)
{
    // An empty key file would pass for no key, and the next one would lock out what the lost one sealed.
    const QTemporaryDir folder;
    const QString key_file = folder.filePath("secret.key");
    {
        // The object has to stay alive through the throwing call and be gone before the second
        // protect below, which needs to write the key. The inner braces see to both.
        const auto full = disk_of(0);
        EXPECT_THROW(UserSecrets(key_file).protect("hasło"), Error);
    }
    EXPECT_FALSE(QFile::exists(key_file));
    const QString sealed = UserSecrets(key_file).protect("hasło");
    EXPECT_EQ(UserSecrets(key_file).reveal(sealed), QString("hasło"));
}

/// Asks a server on loopback that sends `answer` and hangs up, or stays silent when it is empty. What it was asked
/// goes to `request`.
HttpReply get_from_server(const QByteArray& answer, std::chrono::milliseconds time_limit = 10s,
                          QByteArray* request = nullptr)
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    // The port is chosen by the system, which is why the address below is built from serverPort().
    // The handlers run inside http_get, while the captured references are still valid.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        // `socket` is captured by value because it is a local of the outer lambda, which has
        // returned by the time data arrives.
        QObject::connect(socket, &QTcpSocket::readyRead, [socket, &answer, request] {
            const QByteArray asked = socket->readAll();
            if (request)
                *request += asked;
            // Writing an empty answer returns 0, so the connection stays open and the client runs
            // into its time limit. disconnectFromHost still sends what is waiting to be written
            // before it closes.
            if (socket->write(answer) > 0)
                socket->disconnectFromHost();
        });
    });
    return http_get(QUrl(QString("http://127.0.0.1:%1/").arg(server.serverPort())), time_limit, 8 << 20);
}

/// Asks a server on loopback that answers with `head` and then `length` bytes as fast as they go, and hangs up.
HttpReply get_flood(const QByteArray& head, qint64 length)
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const QByteArray block(64 * 1024, 'x');
    qint64 left = length;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        // Sends one block per call, and bytesWritten calls it again until nothing is left: 1 << 20
        // bytes go out as 16 blocks of 64 KiB. Both connections hold a copy of it, but share
        // `left` and `block` in the frame of get_flood.
        const auto send = [socket, &block, &left] {
            if (left <= 0)
                return socket->disconnectFromHost();
            left -= socket->write(block.first(std::min<qint64>(block.size(), left)));
        };
        QObject::connect(socket, &QTcpSocket::readyRead, [socket, head, send] {
            socket->readAll();
            socket->write(head);
            send();
        });
        QObject::connect(socket, &QTcpSocket::bytesWritten, send);
    });
    return http_get(QUrl(QString("http://127.0.0.1:%1/").arg(server.serverPort())), 20s, 8 << 20);
}

/// Writes `answer` to the socket after `turns` more turns of the event loop, and hangs up.
void answer_after(QTcpSocket* socket, int turns, const QByteArray& answer)
{
    if (turns == 0) {
        socket->write(answer);
        return socket->disconnectFromHost();
    }
    // A zero timer fires on a later turn of the loop. The answer is copied into the lambda because
    // the caller's may be gone by then, and the socket as context drops the timer if the socket is
    // destroyed.
    QTimer::singleShot(0, socket, [socket, turns, answer] { answer_after(socket, turns - 1, answer); });
}

TEST(Http, KeepsTheProgramsOwnEventsGoingWhileItWaits)
{
    // The windows are painted and their timers run while the server takes its time. This one answers only after a
    // hundred turns of the event loop, which a wait that looks at the events once a second would not give it in time.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket] {
            socket->readAll();
            answer_after(socket, 100, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
        });
    });
    // At one turn a second the hundred turns would take 100 s, far over the limit of 10 s.
    const HttpReply reply = http_get(QUrl(QString("http://127.0.0.1:%1/").arg(server.serverPort())), 10s, 1024);
    EXPECT_TRUE(reply.ok()) << reply.failure.toStdString();
    EXPECT_EQ(reply.body, "ok");
}

TEST(Http, AConnectionRefusedIsToldInPolishAndTheLibrarysOwnWordsGoToTheLog)
{
    // Listening and closing again yields a port number on which connections are refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    std::vector<Error> logged;
    const QUrl address(QString("http://127.0.0.1:%1/api").arg(port));
    // The callback receives the same message the caller sees, plus the address as path and the
    // library's wording as detail.
    const HttpReply reply = http_get(address, 5s, 1024, [&](const Error& error) { logged.push_back(error); });
    EXPECT_EQ(reply.failure, "Brak połączenia z serwerem 127.0.0.1: serwer odmówił połączenia");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].message(), reply.failure);
    EXPECT_EQ(logged[0].path(), address.toDisplayString());
    EXPECT_TRUE(logged[0].detail().contains("connect to server", Qt::CaseInsensitive))
        << logged[0].detail().toStdString();
}

TEST(Http, GivesUpAnAnswerLongerThanEightMegabytes)
{
    const auto refused = [](const HttpReply& reply) {
        EXPECT_EQ(reply.failure, "Odpowiedź serwera 127.0.0.1 jest dłuższa niż 8 MB - odbiór przerwano");
        EXPECT_TRUE(reply.body.isEmpty());
    };
    // No length is announced, so the excess can be noticed only by counting what arrives.
    refused(get_flood("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", 64 << 20));
    // Only 1 MiB is sent here, so the refusal must come from the announced length.
    refused(get_flood("HTTP/1.1 200 OK\r\nContent-Length: 100000000000\r\n\r\n", 1 << 20));
    refused(get_flood("HTTP/1.1 500 Error\r\nConnection: close\r\n\r\n", 64 << 20));

    // 8 << 20 is 8388608, so an answer of exactly the limit still passes.
    const HttpReply whole = get_flood("HTTP/1.1 200 OK\r\nContent-Length: 8388608\r\n\r\n", 8 << 20);
    EXPECT_TRUE(whole.ok()) << whole.failure.toStdString();
    EXPECT_EQ(whole.body.size(), 8 << 20);
}

TEST(Http, SucceedsOnlyWithAWholeAnswer)
{
    QByteArray request;
    const HttpReply found = get_from_server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 10s, &request);
    EXPECT_TRUE(found.ok());
    EXPECT_EQ(found.body, "ok");
    // Public services may turn away a request that names no client.
    EXPECT_THAT(request.toStdString(), testing::HasSubstr("\r\nUser-Agent: Mozilla/5.0\r\n"));

    // The body of an error status is kept, so the caller can read the server's reason.
    const HttpReply refused = get_from_server("HTTP/1.1 400 Bad Request\r\nContent-Length: 3\r\n\r\nwhy");
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.body, "why");

    // Three of nine announced bytes arrive before the hang-up, so a status of 200 is not enough
    // for success.
    EXPECT_FALSE(get_from_server("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut").ok());
    EXPECT_FALSE(get_from_server("", 50ms).ok());
    EXPECT_FALSE(http_get(QUrl("file:///dev/null"), 1s, 1024).ok());
}

} // namespace
} // namespace qal
