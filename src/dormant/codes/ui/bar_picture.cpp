/*
 * Paints the rectangles that ean_drawing lays out onto a white image and encodes that image into a
 * byte array.
 */
#include "dormant/codes/ui/bar_picture.h"

#include "dormant/codes/bar_codes.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace qal {

QByteArray draw_ean(const QString& pattern, int module, double factor)
{
    constexpr int quality = 80;
    const BarDrawing drawing = ean_drawing(pattern, module, factor);
    QImage picture(drawing.size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The block ends the painter, and with it the painting, before the image is encoded.
        QPainter painter(&picture);
        for (const QRect& bar : drawing.bars)
            painter.fillRect(bar, Qt::black);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", quality);
    return bytes;
}

} // namespace qal
