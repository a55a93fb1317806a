#include "platform/files/files.h"
#include "sample_book/sample_book.h"
#include "support/outside.h"
#include "support/values.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <csignal>
#include <sys/prctl.h>
#include <thread>

namespace qal {
namespace {

using namespace std::chrono_literals;

/// Only a failing test waits this long.
constexpr std::chrono::milliseconds patience = 60s;

bool comes_true(const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(patience); !deadline.hasExpired(); std::this_thread::sleep_for(50ms))
        if (condition())
            return true;
    return false;
}

/// A process that is asked to end with its owner, so that an X server takes its socket away, even if the test dies.
class Child : public QProcess {
public:
    Child()
    {
        setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    }
    ~Child() override
    {
        terminate();
        waitForFinished();
    }
};

/// An X server and a window manager of the test's own, with a home folder that is not the user's.
class RealDisplay : public testing::Test {
protected:
    void SetUp() override
    {
        environment_.insert("PATH", qEnvironmentVariable("PATH"));
        environment_.insert("LANG", "C.UTF-8");
        environment_.insert("HOME", home.path());
        environment_.insert("XDG_RUNTIME_DIR", home.path());

        // The server picks a free display and prints its number once it takes connections.
        start(server_, "Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp", "-noreset"});
        while (!server_.canReadLine())
            ASSERT_TRUE(server_.waitForReadyRead(patience.count())) << server_.readAllStandardError().toStdString();
        environment_.insert("DISPLAY", ':' + server_.readLine().trimmed());

        start(window_manager_, "openbox", {"--startup", "touch managed"});
        ASSERT_TRUE(comes_true([this] { return file_exists(home.filePath("managed")); }));
    }

    void start(QProcess& process, const QString& program, const QStringList& arguments = {})
    {
        process.setProcessEnvironment(environment_);
        process.setWorkingDirectory(home.path());
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForStarted()) << "cannot start " << program.toStdString();
    }

    QString output(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        start(process, program, arguments);
        process.waitForFinished(patience.count());
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    QString xdotool(const QStringList& arguments) { return output("xdotool", arguments); }
    /// The room that the window manager takes around the window with the keyboard, for its title bar and borders.
    QString frame_of_focused_window()
    {
        return output("xprop", {"-id", xdotool({"getwindowfocus"}).trimmed(), "_NET_FRAME_EXTENTS"}).trimmed();
    }

    /// Waits until a window whose title matches has the keyboard.
    testing::AssertionResult gets_keyboard(const QString& title)
    {
        const QRegularExpression pattern(title);
        QString seen;
        if (comes_true([&] { return (seen = xdotool({"getwindowfocus", "getwindowname"})).contains(pattern); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the keyboard is with: " << seen.toStdString();
    }

    QTemporaryDir home;

private:
    QProcessEnvironment environment_;
    Child server_;
    Child window_manager_;
};

/// The sample book, opened by its user from the start-up menu, in the program under the test's display.
class RealProgram : public RealDisplay {
protected:
    void SetUp() override
    {
        RealDisplay::SetUp();
        ASSERT_TRUE(make_sample_book(home.path()));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        start(program, built_program("orvane-qal"));

        ASSERT_TRUE(gets_keyboard("^.Orvane-QAL"));
        xdotool({"key", "alt+s", "Return"});
        ASSERT_TRUE(gets_keyboard("Logowanie użytkownika"));
        // No title bar, so none of the buttons that some window managers put on every one.
        EXPECT_EQ(frame_of_focused_window(), "_NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0");
        // xdotool sends Enter for a carriage return, and another key for a line feed.
        xdotool({"type", QString(sample_login) + "\rklucz\r\rklucz\r\r"});
        ASSERT_TRUE(gets_keyboard(main_window));
    }

    /// Closes the main window and ends the program from the start-up menu.
    void leave()
    {
        xdotool({"key", "alt+F4"});
        ASSERT_TRUE(gets_keyboard("^SYSTEM FINANSOWO-KSIĘGOWY"));
        xdotool({"key", "alt+k", "Return"});
        ASSERT_TRUE(program.waitForFinished(patience.count()));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    static constexpr auto main_window = "MAJ +2025.*SYSTEM FINANSOWO-KSIĘGOWY";
    Child program;
};

TEST_F(RealProgram, KeystrokesLeadFromTheStartToTheMainWindowAndOut)
{
    leave();
}

TEST_F(RealProgram, KeystrokesReachTheSettlementsPage)
{
    // Ctrl+PgDn turns the window's own pages, to "Analizy, raporty, rozliczenia", which opens on its algorithms;
    // Ctrl+Tab turns the pages around the keyboard, to "Należności, zobowiązania", whose first control takes it.
    xdotool({"key", "ctrl+Next", "ctrl+Tab"});
    // From "Należności" past "Zobowiązania" to "opcje", which opens the page's parameters.
    xdotool({"key", "Tab", "Tab", "space"});
    ASSERT_TRUE(gets_keyboard("^NALEŻNOŚCI I ZOBOWIĄZANIA - PARAMETRY$"));
    xdotool({"key", "Escape"});
    ASSERT_TRUE(gets_keyboard(main_window));
    leave();
}

} // namespace
} // namespace qal
