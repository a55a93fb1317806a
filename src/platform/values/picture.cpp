/*
 * Lays numbers out as fixed-width or grouped text, rounding first through Number::rescaled so that
 * the width is judged on the final digits.
 */
#include "platform/values/picture.h"

namespace qal {

QString str(Number number, int width, int decimals)
{
    const QString text = number.rescaled(decimals).text();
    return text.size() > width ? QString(width, u'*') : text.rightJustified(width);
}

QString str(qint64 number, int width)
{
    return str(Number{number, 0}, width);
}

QString format_picture(Number number, QStringView picture)
{
    const Number rounded = number.rescaled(picture_decimals(picture));
    return (picture.contains(u',') ? grouped(rounded) : rounded.text()).rightJustified(picture.size());
}

int picture_decimals(QStringView picture)
{
    const qsizetype point = picture.indexOf(u'.');
    return point < 0 ? 0 : int(picture.size() - point - 1);
}

QString grouped(Number number)
{
    QString text = number.text();
    const qsizetype first_digit = number.units < 0 ? 1 : 0;
    // Commas go in from right to left, so pending positions stay valid. For "-1234.50" whole_end
    // is 5: a comma enters at 2, and the next position, -1, ends the loop.
    const qsizetype whole_end = text.size() - (number.decimals > 0 ? number.decimals + 1 : 0);
    for (qsizetype at = whole_end - 3; at > first_digit; at -= 3)
        text.insert(at, u',');
    return text;
}

} // namespace qal
