/*
 * Builds the application and the program, then hands control to the event loop.
 */
#include "app/program.h"
#include "shell/identity.h"

#include <QDir>

int main(int argc, char** argv)
{
    qal::ui::Application application(argc, argv);
    application.setApplicationName(qal::ap_name);

    qal::Program program({.launch_folder = QDir::currentPath(), .quit = [] { QCoreApplication::exit(); }});
    // Queued, so that start() runs inside exec(); an exit() called before the loop runs would not
    // end it.
    QMetaObject::invokeMethod(
        &application, [&program] { program.start(); }, Qt::QueuedConnection);
    return application.exec();
}
