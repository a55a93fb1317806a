/*
 * Computes a CRC of a text, compares a file with the count and sum it states about itself, and
 * reads little-endian numbers.
 */
#include "shell/check_sums.h"

#include "platform/files/files.h"
#include "platform/values/code_page.h"
#include "platform/values/decimal.h"
#include "platform/values/text.h"

#include <QList>

namespace qal {

QString sum_16(const QString& text)
{
    quint16 crc = 0;
    for (const uchar byte : encode(text, CodePage::windows_1250)) {
        crc ^= quint16(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = quint16(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc == 0 ? "00" : QString::number(crc, 16).toUpper();
}

bool check_c_sum(const QString& path, CheckedLines checked)
{
    struct Totals {
        qint64 lines = 0;
        qint64 sum = 0;
        bool operator==(const Totals&) const = default;
    } found, expected;

    for (QByteArray bytes : read_file(path).split('\n')) {
        // Latin-1 maps each byte to the character of the same value, so the sum below is one of
        // bytes. Trailing blanks and anything past 250 bytes do not count.
        const QString line = trim_right(QString::fromLatin1(bytes.replace('\r', "").left(250)));
        const QString label = line.left(6);
        if (checked == CheckedLines::numbered ? leading_number(label, 5).units == 0 : is_blank(label))
            continue;
        if (line.mid(7, 6) == "C_SUM=") {
            // The check line itself is not counted. Without one, the expected totals stay zero.
            expected = {leading_int(label), leading_number(line.mid(13, 12), 0).units};
            continue;
        }
        ++found.lines;
        for (const QChar character : line)
            found.sum += character.unicode();
    }
    return found == expected;
}

quint64 char_to_bin(QByteArrayView bytes)
{
    quint64 number = 0;
    // Starts from the last byte, the highest: 01 02 gives 0x0201, which is 513. No bytes give 0.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = number << 8 | uchar(*byte);
    return number;
}

} // namespace qal
