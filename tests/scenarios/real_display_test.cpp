#include "sample_book/sample_book.h"
#include "support/outside.h"
#include "support/real_display.h"
#include "support/values.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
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

/// An X server and a window manager of the test's own, with a home folder that is not the user's.
class OnRealDisplay : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(display_.error(), ""); }

    void start(QProcess& process, const QString& program, const QStringList& arguments = {})
    {
        EXPECT_TRUE(display_.start(process, program, arguments)) << "cannot start " << program.toStdString();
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

    const QTemporaryDir& home() const { return display_.home(); }

private:
    RealDisplay display_;
};

/// The sample book, opened by its user from the start-up menu, in the program under the test's display.
class RealProgram : public OnRealDisplay {
protected:
    void SetUp() override
    {
        OnRealDisplay::SetUp();
        ASSERT_TRUE(make_sample_book(home().path()));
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
