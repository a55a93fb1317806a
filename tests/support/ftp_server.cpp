/*
 * Runs Python's pyftpdlib as a child process over a temporary folder, for tests that need a real
 * FTP server. The constructor prepares the folder, starts the server and returns once a connection
 * succeeds or the attempts are used up, with a test failure in the latter case. Under root the
 * server runs as another user, so whatever it must reach is passed through hand_over.
 */
#include "support/ftp_server.h"

#include "support/loopback_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qal {
namespace {

constexpr auto python = "/usr/bin/python3";

bool answers(int port)
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    const bool connected = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

// Null when not run by root: then the server keeps the test's own user and hand_over does nothing.
const passwd* server_user()
{
    return geteuid() == 0 ? getpwnam("nobody") : nullptr;
}

void hand_over(const QString& path)
{
    if (const passwd* owner = server_user();
        owner && chown(path.toLocal8Bit().constData(), owner->pw_uid, owner->pw_gid) != 0)
        ADD_FAILURE() << "cannot hand " << path.toStdString() << " to the server's user";
}

} // namespace

FtpTestServer::FtpTestServer()
{
    // QTemporaryDir gives its folder to the owner alone; without the right to pass through it, the
    // server's user could not reach the shared folder inside.
    QFile::setPermissions(folder_.path(), QFile::permissions(folder_.path()) | QFile::ExeOther | QFile::ExeGroup);
    QDir().mkpath(shared());
    hand_over(shared());
    if (!QFile::exists(python)) {
        ADD_FAILURE() << "Debian's python3 is missing: the FTP server cannot run";
        return;
    }
    if (const passwd* owner = server_user()) {
        const uid_t uid = owner->pw_uid;
        const gid_t gid = owner->pw_gid;
        // Runs in the child before python starts. Groups go first and the user last, because a
        // process that has given up root may no longer change its groups. The ids are captured as
        // numbers, so the child needs no lookup.
        server_.setChildProcessModifier([uid, gid] {
            if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                _exit(126);
        });
    }
    // A port found free may be taken by another process before python binds it, so each attempt
    // picks a new one.
    for (int attempt = 0; attempt < 3 && !running_; ++attempt) {
        port_ = free_loopback_port();
        server_.setProgram(python);
        server_.setArguments({"-m", "pyftpdlib", "-i", "127.0.0.1", "-p", QString::number(port_), "-w", "-d", shared(),
                              "-u", user, "-P", password});
        server_.setStandardInputFile(QProcess::nullDevice());
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start();
        server_.waitForStarted();
        const QDeadlineTimer deadline(30'000);
        // Ends at the first accepted connection, when the process exits early, or after 30
        // seconds.
        while (!deadline.hasExpired() && server_.state() == QProcess::Running && !running_) {
            running_ = answers(port_);
            if (!running_)
                QThread::msleep(50);
        }
        // A QProcess can't be started again while its former process still runs.
        if (!running_) {
            server_.kill();
            server_.waitForFinished();
        }
    }
    if (!running_)
        ADD_FAILURE() << "the FTP server did not start: " << server_.readAll().toStdString()
                      << " (is python3-pyftpdlib installed?)";
}

FtpTestServer::~FtpTestServer()
{
    if (server_.state() == QProcess::Running) {
        server_.terminate();
        if (!server_.waitForFinished(10'000))
            server_.kill();
    }
    server_.waitForFinished();
}

QString FtpTestServer::shared(const QString& name) const
{
    return folder_.filePath("serwer/" + name);
}

void FtpTestServer::place(const QString& name, const QByteArray& content) const
{
    const QString path = shared(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        ADD_FAILURE() << "cannot place " << path.toStdString();
    // Closing writes out what QFile still buffers, before the file changes hands.
    file.close();
    hand_over(QFileInfo(path).path());
    hand_over(path);
}

} // namespace qal
