/*
 * Sets the look and language of the program once, in the constructor, and catches what event
 * handling throws. Handlers run through `guarded` and events through `notify`, and both lead to
 * `run_reporting`, which hands the failure to the error handler or shows it in a message box. What
 * `guarded` has reported does not reach `notify` a second time.
 */
#include "platform/ui/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QProxyStyle>
#include <QTranslator>

#include "platform/system/memory.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"

namespace qal::ui {
namespace {

/// Fusion, with asterisks in password fields.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override
    {
        return hint == SH_LineEdit_PasswordCharacter ? '*' : QProxyStyle::styleHint(hint, option, widget, details);
    }
};

// Colours carry meaning here (sides, stations, the focus), so the desktop's theme is not followed.
QPalette light_palette()
{
    QPalette palette(colour::light_grey, QColor(244, 245, 247));
    palette.setColor(QPalette::Base, colour::white);
    palette.setColor(QPalette::AlternateBase, QColor(247, 248, 250));
    palette.setColor(QPalette::Highlight, QColor(42, 104, 180));
    palette.setColor(QPalette::HighlightedText, colour::white);
    // The calls above set a colour for all groups at once, so the disabled colours must come after
    // them or be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Base, colour::light_grey);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(140, 140, 140));
    return palette;
}

void report(const Error& error)
{
    if (const auto& handler = Application::current().error_handler)
        handler(error);
    else
        message(error.text(), "Błąd", 0, Icon::stop);
}

template <class Action>
bool run_reporting(const Action& action)
{
    // An `Error` is reported as it is, and another standard exception is wrapped as an internal
    // one with its text as the detail. A thrown value of any other type passes through.
    try {
        action();
        return true;
    } catch (const Error& error) {
        report(error);
    } catch (const std::exception& exception) {
        report(Error(ErrorKind::internal, "Błąd programu.", {}, exception.what()));
    }
    return false;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    return_freed_memory_at_once();
    setStyle(new Style);
    setPalette(light_palette());
    setFont(QFont("Liberation Sans", 9));
    // Closing the last window does not end the event loop, so the program has to quit explicitly.
    setQuitOnLastWindowClosed(false);

    const QLocale polish(QLocale::Polish, QLocale::Poland);
    auto* translator = new QTranslator(this);
    if (translator->load(polish, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);

    connect(this, &QApplication::focusChanged, this, [](QWidget*, QWidget* control) {
        // The control is null when the focus leaves the program, and the cast passes over windows
        // that are no `Frame`.
        if (auto* frame = control ? dynamic_cast<Frame*>(control->window()) : nullptr)
            frame->track_focus(control);
    });
}

Application& Application::current()
{
    Q_ASSERT(dynamic_cast<Application*>(instance()));
    return static_cast<Application&>(*instance());
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Stays true when the delivery throws, so a failed event counts as handled.
    bool handled = true;
    run_reporting([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool guarded(const Handler& handler)
{
    // An empty handler counts as success.
    return !handler || run_reporting(handler);
}

} // namespace qal::ui
