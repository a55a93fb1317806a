/*
 * Sets up a throwaway MariaDB server in steps that build on one another: folders, the optional
 * certificate, the system tables, the server process and last the account for the tests. Helper
 * programs go through `run`, which turns a failure into a failed test and an empty result, while
 * the server is a long-lived member process whose log tells when it is ready. Administration uses
 * the socket, tests use the port. The destructor ends the process before the members go, so the
 * folder is removed after the server.
 */
#include "support/mariadb_server.h"

#include "support/loopback_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qal {
namespace {

// Searches these three folders instead of PATH. A missing program gives an empty name, so the
// caller's start fails too.
QString program(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/usr/local/sbin"});
    if (found.isEmpty())
        ADD_FAILURE() << name.toStdString() << " is missing: the MariaDB server is not installed";
    return found;
}

/// A folder that the server's user owns.
QString owned_folder(const QString& path, const passwd* owner)
{
    QDir().mkpath(path);
    // A null owner, as when the tests do not run as root, leaves the folder with the current user.
    if (owner && chown(path.toLocal8Bit().constData(), owner->pw_uid, owner->pw_gid) != 0)
        ADD_FAILURE() << "cannot hand " << path.toStdString() << " to the server's user";
    return path;
}

/// What the program printed; nothing when it failed, which fails the test.
std::optional<QString> run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // Closing the channel gives the program its end of input; a client that reads SQL from there
    // would otherwise wait for more.
    process.closeWriteChannel();
    // `waitForFinished` is also false when the program could not start. After a timeout the
    // destructor of `process` kills it.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

MariaDbServer::MariaDbServer(Tls tls)
{
    // Root may not run the server; an unprivileged user must reach its folders through the temporary one.
    const passwd* owner = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    // The execute bit lets other users pass through to a path they know without listing the
    // folder.
    QFile::setPermissions(folder_.path(), QFile::permissions(folder_.path()) | QFile::ExeOther | QFile::ExeGroup);
    const QString data = owned_folder(folder_.filePath("data"), owner);
    const QString run_folder = owned_folder(folder_.filePath("run"), owner);
    // Servers that start side by side must not share a folder for their temporary files.
    const QString temporary = owned_folder(folder_.filePath("tmp"), owner);
    socket_ = run_folder + "/mysqld.sock";
    port_ = free_loopback_port();

    // MariaDB's programs accept --no-defaults only as the first argument, so further options are
    // appended behind this list.
    QStringList common{"--no-defaults", "--datadir=" + data, "--tmpdir=" + temporary};
    if (owner)
        common << "--user=nobody";
    const QStringList encryption = tls == Tls::offered ? certificate(run_folder) : QStringList();
    // The "normal" method lets the client log in as root whatever system user runs the test.
    if (!run(program("mariadb-install-db"),
             common + QStringList{"--auth-root-authentication-method=normal", "--skip-test-db", "--skip-name-resolve"}))
        return;

    // Another test may take the free port first; the server then stops at once and gets another.
    QString log_text;
    // At most three starts: the first on the port chosen above, the next ones on the port picked
    // after the failure before.
    for (int attempt = 0; attempt < 3 && !started(common + encryption, run_folder, log_text); ++attempt)
        port_ = free_loopback_port();
    // A failed start ends its process before it returns, so a running one has reported that it is
    // ready.
    if (server_.state() != QProcess::Running) {
        ADD_FAILURE() << "the MariaDB server did not start: " << log_text.toStdString();
        return;
    }
    // Set only when the account exists as well, so a server without its user does not count as
    // running.
    running_ = run(program("mariadb"), {"--no-defaults", "--socket=" + socket_, "-uroot"},
                   QString("CREATE USER '%1'@'%' IDENTIFIED BY '%2'; GRANT ALL ON *.* TO '%1'@'%';")
                       .arg(user, password)
                       .toUtf8())
                   .has_value();
}

/// A key and a certificate signed with it, made for this server alone, and the server's options that name them.
QStringList MariaDbServer::certificate(const QString& run_folder)
{
    const QString key = run_folder + "/server-key.pem";
    // A reference, so it shows the path that the next line assigns.
    const QString& certificate = certificate_;
    certificate_ = run_folder + "/server-cert.pem";
    // With -nodes the key has no passphrase, which nobody could type at the start. The address
    // stands in subjectAltName because a client that verifies an IP address looks for it there.
    run(program("openssl"), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                             "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
    // The server reads them as "nobody".
    for (const QString& file : {key, certificate})
        QFile::setPermissions(file, QFile::permissions(file) | QFile::ReadOther);
    return {"--ssl-cert=" + certificate, "--ssl-key=" + key};
}

bool MariaDbServer::started(const QStringList& common, const QString& run_folder, QString& log_text)
{
    const QString log_file = run_folder + "/error.log";
    // The line "ready for connections" must come from this attempt, not from a log left by an
    // earlier one.
    QFile::remove(log_file);
    server_.setProgram(program("mariadbd"));
    server_.setArguments(common + QStringList{"--socket=" + socket_, "--port=" + QString::number(port_),
                                              "--bind-address=127.0.0.1", "--pid-file=" + run_folder + "/mysqld.pid",
                                              "--log-error=" + log_file, "--skip-name-resolve",
                                              "--innodb-buffer-pool-size=256M", "--innodb-flush-log-at-trx-commit=2",
                                              "--innodb-log-file-size=256M", "--max-connections=20"});
    server_.setStandardInputFile(QProcess::nullDevice());
    server_.start();
    // Until the process has started its state is Starting, and the loop below would give up at
    // once.
    server_.waitForStarted();
    const QDeadlineTimer deadline(60'000);
    QFile log(log_file);
    while (!deadline.hasExpired() && server_.state() == QProcess::Running) {
        if (log.open(QIODevice::ReadOnly) && log.readAll().contains("ready for connections"))
            return true;
        // Reopening makes the next look read the log from its beginning.
        log.close();
        QThread::msleep(50);
    }
    // Read once more, since the server may have written its reason after the last look.
    log.open(QIODevice::ReadOnly);
    log_text = QString::fromUtf8(log.readAll());
    server_.kill();
    // The process must be gone before the next attempt starts the same QProcess on the same data
    // folder.
    server_.waitForFinished();
    return false;
}

MariaDbServer::~MariaDbServer()
{
    if (server_.state() == QProcess::Running) {
        server_.terminate();
        // A server left frozen does not act on SIGTERM, so it uses up these 30 seconds; SIGKILL
        // ends a stopped process too.
        if (!server_.waitForFinished(30'000))
            server_.kill();
    }
    server_.waitForFinished();
}

// The kernel keeps the connections and the listening port open, so clients meet silence, not a
// refusal.
void MariaDbServer::freeze()
{
    ::kill(pid_t(server_.processId()), SIGSTOP);
}

// What clients sent meanwhile waits in the socket buffers and is read from now on.
void MariaDbServer::thaw()
{
    ::kill(pid_t(server_.processId()), SIGCONT);
}

// Each call is a new client and session, so session variables do not last. Batch mode escapes tabs
// and line breaks inside values, which keeps rows and columns apart. A failed query fails the test
// and gives the same empty text as one without rows.
QString MariaDbServer::query(const QString& sql) const
{
    return run(program("mariadb"), {"--no-defaults", "--socket=" + socket_, "-uroot", "--batch", "--skip-column-names"},
               sql.toUtf8())
        .value_or(QString());
}

} // namespace qal
