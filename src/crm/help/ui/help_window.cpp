#include "crm/help/ui/help_window.h"

#include "crm/help/help_topics.h"
#include "platform/ui/kit.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

namespace qal {

TevHelp::TevHelp(const QString& code) : Window("tev_help", "Informacje pomocnicze")
{
    const HelpTopic* topic = find_help_topic(code);
    auto* subject = ui::label("lab_opis", topic ? topic->subject : "")->bold(10);
    // The user may mark or even change the text; a new opening starts from the topic's own.
    auto* info = ui::text_box("pole_info", topic ? topic->text() : no_help_text);
    info->setMinimumSize(ui::text_width(info, 84), info->fontMetrics().lineSpacing() * 26);
    set_content(ui::column(
        {subject, ui::grow(info), ui::row({ui::stretch(), ui::button("bt_end", "Koniec", [this] { close(); })})}));
    remove_close_box();
    qApp->installEventFilter(this);
}

bool TevHelp::eventFilter(QObject* watched, QEvent* event)
{
    // A modal dialog blocks every window but those it owns, so the help window moves under the topmost one whenever
    // one comes or goes. Qt has updated its list of modal windows by the time the queued call runs.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched != this) {
        if (const auto* widget = qobject_cast<const QWidget*>(watched);
            widget && widget->isWindow() && widget->isModal())
            QTimer::singleShot(0, this, [this] { follow_modal_window(); });
    }
    return Window::eventFilter(watched, event);
}

void TevHelp::follow_modal_window()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!windowHandle() || modal == this)
        return;
    windowHandle()->setTransientParent(modal ? modal->windowHandle() : nullptr);
}

void HelpObj::open(const QString& code)
{
    window_.destroy();
    window_.open(code);
}

} // namespace qal
