#include "shell/ui/application_frame.h"

#include "shell/context.h"
#include "shell/identity.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QStatusTipEvent>

namespace qal {

ApplicationFrame::ApplicationFrame(const Context& context, const FrameGeometry& stored)
    : Window("sys_menu", {}), context_(context), pads_(new QMenuBar)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle('(' + edition() + ")  " + context.main_adr);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(colours);
    pads_->setNativeMenuBar(false);
    pads_->setPalette(QGuiApplication::palette());
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui::fill(this, ui::row({ui::space(4), ui::grow(status_), time_, ui::space(4)}), 2);
    layout()->setMenuBar(pads_);

    setMinimumSize(450, 10);
    resize(std::min(stored.scr_w, 800), std::min(stored.scr_h, 50));
    // A place on a screen that is no longer there would leave the program without a menu.
    const QPoint corner(std::max(stored.scr_l, 20), std::max(stored.scr_t, 100));
    move(QGuiApplication::screenAt(corner) ? corner : QPoint(20, 100));

    show_time();
    clock_.every(std::chrono::seconds(1));
}

ui::Menu* ApplicationFrame::add_pad(const QString& caption, const QString& status)
{
    ui::Menu* pad = ui::menu(pads_, {}, caption);
    pads_->addMenu(pad)->setStatusTip(status);
    return pad;
}

void ApplicationFrame::name_as_working()
{
    setWindowTitle("SYSTEM FINANSOWO-KSIĘGOWY (" + edition() + ") " + context_.main_adr);
}

void ApplicationFrame::step_aside()
{
    setWindowState(windowState() | Qt::WindowMinimized);
}

FrameGeometry ApplicationFrame::placement() const
{
    return {.scr_h = height(), .scr_w = width(), .scr_t = y(), .scr_l = x()};
}

QString ApplicationFrame::edition() const
{
    return QString("%1 %2%3").arg(ap_name, ap_ver, context_.installation.line_biuro ? " - biuro rachunkowe" : "");
}

void ApplicationFrame::show_time()
{
    time_->setText(context_.clock.now().time_text());
}

bool ApplicationFrame::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        status_->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return Window::event(event);
}

} // namespace qal
