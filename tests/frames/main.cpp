#include "platform/files/workbook.h"
#include "platform/ui/application.h"
#include "support/outside.h"
#include "support/real_display.h"

#include <QCursor>
#include <gmock/gmock.h>

#include <cstdio>

// Unlike the other window tests, these run on a real X server under a real window manager, which puts its title
// bars and borders around the windows.
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const qal::RealDisplay display;
    if (!display.error().isEmpty()) {
        std::fprintf(stderr, "No display for the windows: %s\n", qPrintable(display.error()));
        return 1;
    }
    qputenv("DISPLAY", display.name().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt's dialogs remember their state and want a run-time folder; a test must touch neither of the user's.
    qputenv("XDG_CONFIG_HOME", display.home().path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", display.home().path().toLocal8Bit());
    // Qt's own event loop says when it is about to wait, which the driver listens for; GLib's says so at every turn.
    qputenv("QT_NO_GLIB", "1");
    const qal::ui::Application application(argc, argv);
    qal::seek_workbook_reader_in(qal::built_program({}));
    // The real pointer stays in a corner, out of the way of the menus that the driver opens with its own events.
    QCursor::setPos(1365, 767);
    return RUN_ALL_TESTS();
}
