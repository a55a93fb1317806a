/*
 * Brings up a private X display in two steps, Xvfb and then openbox, and waits until each shows
 * that it is ready, by a line of output and by a file. The environment grows on the way: openbox
 * needs the DISPLAY that Xvfb's answer supplies. A failed step fills `error_` and skips the rest.
 * Members are destroyed in reverse order, so openbox ends before its server and the home folder
 * goes last.
 */
#include "support/real_display.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <csignal>
#include <sys/prctl.h>
#include <thread>

namespace qal {
namespace {

using namespace std::chrono_literals;

/// Only a display that does not come up waits this long.
constexpr std::chrono::milliseconds patience = 60s;

} // namespace

Child::Child()
{
    // Runs in the child between fork and exec; the request for SIGTERM at the parent's death
    // outlasts the exec.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

Child::~Child()
{
    // QProcess's own destructor would kill the process, leaving it no chance to clean up.
    terminate();
    waitForFinished();
}

RealDisplay::RealDisplay()
{
    // The environment starts empty, so nothing else from the user's session gets in.
    environment_.insert("PATH", qEnvironmentVariable("PATH"));
    environment_.insert("LANG", "C.UTF-8");
    environment_.insert("HOME", home_.path());
    environment_.insert("XDG_RUNTIME_DIR", home_.path());

    // The server picks a free display and prints its number once it takes connections.
    if (!start(server_, "Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp", "-noreset"})) {
        error_ = "cannot start Xvfb";
        return;
    }
    // Waits for a whole line, as the number may arrive in pieces.
    while (!server_.canReadLine()) {
        if (!server_.waitForReadyRead(patience.count())) {
            error_ = "Xvfb has not come up: " + QString::fromLocal8Bit(server_.readAllStandardError());
            return;
        }
    }
    // The line "99" with its line break becomes ":99".
    name_ = ':' + QString::fromLatin1(server_.readLine().trimmed());
    environment_.insert("DISPLAY", name_);

    // Openbox runs its start-up command once it manages the screen.
    const QString managed = home_.filePath("managed");
    if (!start(window_manager_, "openbox", {"--startup", "touch " + managed})) {
        error_ = "cannot start openbox";
        return;
    }
    for (const QDeadlineTimer deadline(patience); !QFileInfo::exists(managed); std::this_thread::sleep_for(50ms)) {
        if (deadline.hasExpired() || window_manager_.state() == QProcess::NotRunning) {
            error_ = "openbox has not come up: " + QString::fromLocal8Bit(window_manager_.readAllStandardError());
            return;
        }
    }
}

bool RealDisplay::start(QProcess& process, const QString& program, const QStringList& arguments) const
{
    process.setProcessEnvironment(environment_);
    process.setWorkingDirectory(home_.path());
    process.start(program, arguments);
    return process.waitForStarted();
}

} // namespace qal
