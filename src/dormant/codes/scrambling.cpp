/*
 * Converts between text and four-digit groups by plain subtraction; both directions need the same
 * length and base.
 */
#include "dormant/codes/scrambling.h"

#include "platform/values/code_page.h"

namespace qal {

QString szyfr_c(const QString& text, int length, int base)
{
    const QByteArray codes = encode(text, CodePage::windows_1250);
    QString digits;
    for (int position = 1; position <= length; ++position) {
        const int code = position <= codes.size() ? uchar(codes[position - 1]) : 0;
        // With base 1000, "A" (code 65) at position 1 gives "0934"; reading back, 1000 - 934 - 1
        // is 65.
        digits += QString::number(base - position - code).rightJustified(4, u'0');
    }
    return digits;
}

QString deszyfr_c(const QString& digits, int length, int base)
{
    QByteArray codes;
    for (int position = 1; position <= length; ++position)
        codes += char(base - digits.mid(4 * (position - 1), 4).toInt() - position);
    return decode(codes, CodePage::windows_1250);
}

} // namespace qal
