#include "platform/ui/wait_line.h"

#include <QLayout>
#include <QProgressBar>

#include "platform/system/memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"

namespace qal::ui {

// The line is a child of the front window: a window of its own would need the event loop to get on the screen.
WaitLine::WaitLine(const QString& text)
{
    if (QWidget* window = front_window()) {
        auto* line = make<QFrame>("wait_line", window);
        line->setFrameStyle(QFrame::Box);
        text_ = label("wait_text")->bold();
        bar_ = new QProgressBar;
        bar_->setRange(0, 100);
        bar_->setFixedWidth(140);
        bar_->hide();
        fill(line, row({text_, bar_}), 6);
        set_back_colour(line, colour::pale_yellow);
        line_ = line;
    }
    set_text(text);
}

WaitLine::~WaitLine()
{
    delete line_.data();
    // Long work is over; what it freed would otherwise stay with the program.
    return_free_memory();
}

void WaitLine::set_text(const QString& text)
{
    if (const auto& observer = Application::current().notice_observer)
        observer(text);
    if (line_) {
        text_->setText(text);
        paint();
    }
}

Progress WaitLine::progress()
{
    return Progress([this](const QString& text, qint64 done, qint64 total) {
        constexpr int frame_milliseconds = 80;
        if (!line_ || since_paint_.elapsed() < frame_milliseconds)
            return;
        if (!text.isEmpty())
            text_->setText(text);
        bar_->setVisible(total > 0);
        if (total > 0)
            bar_->setValue(static_cast<int>(done * 100 / total));
        paint();
    });
}

void WaitLine::paint()
{
    QWidget* window = line_->parentWidget();
    const QRect before = line_->geometry();
    QRect place({}, line_->sizeHint().boundedTo(window->size()));
    place.moveCenter(window->rect().center());
    line_->setGeometry(place);
    line_->layout()->activate();
    line_->show();
    line_->raise();
    window->repaint(before | place);
    since_paint_.start();
}

} // namespace qal::ui
