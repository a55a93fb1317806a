/*
 * Builds the menu strip and keeps its status line and clock up to date. Pads are added from
 * outside, and their tips come back through event, which writes them to the status line. The same
 * handler turns down every close event, so the frame stays until its owner destroys it.
 */
#include "shell/ui/application_frame.h"

#include "platform/values/clock.h"
#include "shell/identity.h"
#include "shell/installation.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>

namespace qal {

ApplicationFrame::ApplicationFrame(const Installation& installation, const QString& main_adr, const Clock& clock,
                                   const FrameGeometry& stored)
    : Window("sys_menu", {}), installation_(installation), main_adr_(main_adr), time_source_(clock), pads_(new QMenuBar)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle('(' + edition() + ")  " + main_adr);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(colours);
    pads_->setNativeMenuBar(false);
    pads_->setPalette(QGuiApplication::palette());
    // A long tip must not widen the strip, so the label's own width is ignored.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui::fill(this, ui::row({ui::space(4), ui::grow(status_), time_, ui::space(4)}), 2);
    layout()->setMenuBar(pads_);

    setMinimumSize(450, 10);
    // A stored size of 1024 by 600 opens as 800 by 50, while a smaller one is kept, down to the
    // minimum set above.
    resize(std::min(stored.scr_w, 800), std::min(stored.scr_h, 50));
    // A place on a screen that is no longer there would leave the program without a menu.
    const QPoint corner(std::max(stored.scr_l, 20), std::max(stored.scr_t, 100));
    move(QGuiApplication::screenAt(corner) ? corner : QPoint(20, 100));

    // The timer first fires after a second; until then the clock would be empty.
    show_time();
    clock_.every(std::chrono::seconds(1));
}

ui::Menu* ApplicationFrame::add_pad(const QString& caption, const QString& status)
{
    ui::Menu* pad = ui::menu(pads_, {}, caption);
    pads_->addMenu(pad)->setStatusTip(status);
    return pad;
}

void ApplicationFrame::clear_pads()
{
    // Clearing the bar takes off the actions but does not delete their menus, so they are released
    // first. Deletion waits for the event loop, so a menu whose command is still running is not
    // destroyed under it.
    for (QAction* pad : pads_->actions())
        if (QMenu* menu = pad->menu())
            menu->deleteLater();
    pads_->clear();
}

void ApplicationFrame::name_as_working()
{
    setWindowTitle("SYSTEM FINANSOWO-KSIĘGOWY (" + edition() + ") " + main_adr_);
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
    return QString("%1 %2%3").arg(ap_name, ap_ver, installation_.line_biuro ? " - biuro rachunkowe" : "");
}

void ApplicationFrame::show_time()
{
    time_->setText(time_source_.now().time_text());
}

bool ApplicationFrame::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        status_->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    if (event->type() == QEvent::Close) {
        // The title bar has no close button, but Alt+F4 and a call of close() also end up here.
        event->ignore();
        return true;
    }
    return Window::event(event);
}

} // namespace qal
