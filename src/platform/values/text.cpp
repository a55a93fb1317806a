/*
 * Trims, cuts, pads and changes the case of text for fixed-width fields.
 */
#include "platform/values/text.h"

namespace qal {

QString trim_right(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString fit(QString text, int width)
{
    // Cuts one unit earlier when the limit would split a surrogate pair, so the result can be
    // shorter than width.
    if (text.size() > width)
        text.truncate(width > 0 && text.at(width - 1).isHighSurrogate() ? width - 1 : width);
    return trim_right(std::move(text));
}

QString pad_right(const QString& text, int width)
{
    return text.leftJustified(width, u' ', true);
}

QString pad_left(const QString& text, int width)
{
    return text.rightJustified(width);
}

bool is_blank(QStringView text)
{
    return text.trimmed().isEmpty();
}

QString upper(QString text)
{
    // Mapping each QChar alone keeps the length; QString::toUpper could turn "ß" into "SS".
    for (QChar& c : text)
        c = c.toUpper();
    return text;
}

QString lower(QString text)
{
    for (QChar& c : text)
        c = c.toLower();
    return text;
}

} // namespace qal
