/*
 * Shows four version texts over a painted background, centred in the free area of the screen. Two
 * timers, started in the constructor and so counting from there and not from `show`, drive it:
 * after five seconds the upper two texts move down, and after seven the window hides. A close
 * request is refused, and a modal dialog that blocks the window makes it hide sooner.
 */
#include "shell/ui/splash.h"

#include "shell/version.h"

#include <QPainter>
#include <QScreen>

namespace qal {

using namespace std::chrono_literals;

Starter::Starter(const BookVersion& version)
    : QWidget(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName("starter");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(520, 320);
    move(screen()->availableGeometry().center() - rect().center());

    system_ = caption("lab_sys", version.ver_sys, 20, 50);
    description_ = caption("lab_opis", version.ver_opis, 14, 100);
    caption("lab_nr", version.ver_nr, 11, 250);
    caption("lab_dat", version.ver_dat, 11, 274);

    rearrange_.once(5s);
    time_out_.once(7s);
}

void Starter::Caption::move(QPoint corner) const
{
    shadow->move(corner + QPoint(1, 1));
    face->move(corner);
}

Starter::Caption Starter::caption(const QString& name, const QString& text, int points, int top)
{
    const auto layer = [&](const QString& layer_name, const QColor& colour) {
        ui::Label* label = ui::label(layer_name, text)->bold(points)->text_colour(colour);
        label->setParent(this);
        label->adjustSize();
        return label;
    };
    // The shadow is made first because later siblings are drawn above earlier ones, which puts the
    // white face on top.
    const Caption made{layer(name + "_cien", ui::colour::black), layer(name, ui::colour::white)};
    // Centred by the face: one 300 wide in the window of 520 starts at 110.
    made.move({(width() - made.face->width()) / 2, top});
    return made;
}

void Starter::rearrange()
{
    // Read before either text moves. The description stands at 100, so the system name goes to 75
    // and the description to 200, both at the description's left edge.
    const QPoint corner = description_.face->pos();
    system_.move(corner - QPoint(0, 25));
    description_.move(corner + QPoint(0, 100));
}

bool Starter::event(QEvent* event)
{
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    // It lies on top in the middle of the screen, exactly where a quick user's first dialog opens.
    if (event->type() == QEvent::WindowBlocked)
        QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
    return QWidget::event(event);
}

void Starter::paintEvent(QPaintEvent*)
{
    QLinearGradient sky(0, 0, width(), height());
    sky.setColorAt(0, QColor(18, 52, 96));
    sky.setColorAt(1, QColor(42, 104, 180));
    QPainter painter(this);
    painter.fillRect(rect(), sky);

    // The ruling of a ledger page.
    painter.setPen(QColor(255, 255, 255, 28));
    // At the fixed height of 320 the lines run from 20 to 300.
    for (int y = 20; y < height(); y += 20)
        painter.drawLine(0, y, width(), y);
    // With the width of 520 these stand at 40, 44, 400 and 460.
    for (const int x : {40, 44, width() - 120, width() - 60})
        painter.drawLine(x, 0, x, height());
}

} // namespace qal
