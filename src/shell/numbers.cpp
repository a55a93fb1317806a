#include "shell/numbers.h"

#include "platform/values/picture.h"
#include "shell/texts.h"

namespace qal {

QString strzero(Number number, int width, int decimals)
{
    return add_zero(str(number, width, decimals));
}

QString strzero(qint64 number, int width)
{
    if (number < 0)
        return strzero(Number{number, 0}, width);
    // The same as above for the usual case, without the detour through decimals: an audit file needs four a line.
    const QString digits = QString::number(number);
    return digits.size() > width ? QString(width, u'*') : digits.rightJustified(width, u'0');
}

QString transzero(Number number, QStringView picture)
{
    return number.units == 0 ? QString(picture.size(), u' ') : format_picture(number, picture);
}

Decimal<6> vals(const QString& text)
{
    return Decimal<6>::from_text(text);
}

QString val_coma(Number number, int width, int decimals)
{
    return str(number, width, std::max(decimals, 1)).trimmed().replace(u'.', u',');
}

Number round_spec(Number number, int decimals)
{
    int needed = 4;
    for (qint64 units = number.rescaled(needed).units; needed > 0 && units % 10 == 0; units /= 10)
        --needed;
    return number.rescaled(std::max(decimals, needed));
}

} // namespace qal
