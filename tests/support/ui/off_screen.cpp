#include "support/ui/off_screen.h"

#include <gtest/gtest.h>

#include <string_view>

namespace qal::test {

OffScreen::OffScreen()
{
    // Qt's dialogs remember their state and want a run-time folder; a test must touch neither of the user's.
    qputenv("XDG_CONFIG_HOME", settings_.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", settings_.path().toLocal8Bit());

    QFile screen(settings_.filePath("screen.json"));
    screen.open(QIODevice::WriteOnly);
    screen.write(R"({"screens": [{"name": "test", "width": 1366, "height": 768}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    // Qt's own event loop says when it is about to wait; GLib's says so at every turn.
    qputenv("QT_NO_GLIB", "1");
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            // A refusal whose field no control shows would leave the focus where it was.
            if (context.category && std::string_view(context.category) == "qal.refusal")
                ADD_FAILURE() << text.toStdString();
            if (!text.startsWith("This plugin does not support"))
                usual(type, context, text);
        });
}

} // namespace qal::test
