/*
 * Converts between single-byte text and UTF-16 through one table per code page, which covers the
 * upper 128 bytes; lower ones pass unchanged as ASCII. `decode` indexes the table and `encode`
 * searches it backwards. The tables come from iconv, are built together at the first use of any
 * page and are then shared. `outside_text` falls back on `decode` when the bytes are not UTF-8.
 */
#include "platform/values/code_page.h"

#include "platform/values/error.h"

#include <QStringDecoder>

#include <array>
#include <iconv.h>

namespace qal {
namespace {

/// The characters of the bytes 0x80 to 0xFF.
using UpperHalf = std::array<char16_t, 128>;

UpperHalf load_upper_half(const char* name)
{
    const iconv_t converter = iconv_open("UTF-8", name);
    if (converter == iconv_t(-1))
        throw Error(ErrorKind::missing, QString("Brak strony kodowej %1 w systemie.").arg(name));
    UpperHalf half{};
    for (size_t index = 0; index < half.size(); ++index) {
        char byte = char(0x80 + index);
        char utf8[8] = {};
        char* in = &byte;
        char* out = utf8;
        size_t in_left = 1;
        // One byte is held back so that the converted text stays zero-terminated for `fromUtf8`.
        size_t out_left = sizeof utf8 - 1;
        const bool defined = iconv(converter, &in, &in_left, &out, &out_left) != size_t(-1);
        half[index] = defined ? QString::fromUtf8(utf8).at(0).unicode() : char16_t(0x80 + index);
    }
    iconv_close(converter);
    return half;
}

/// Mazovia is code page 437 with the Polish letters put in.
UpperHalf load_mazovia()
{
    constexpr std::u16string_view letters = u"ĄĆĘŁŃÓŚŹŻąćęłńóśźż";
    // Paired with `letters` by position: Ą goes to byte 0x8F, entry 0x0F of the table.
    constexpr std::array bytes{0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA0, 0xA1,
                               0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA6, 0xA7};
    UpperHalf half = load_upper_half("CP437");
    for (size_t index = 0; index < bytes.size(); ++index)
        half[bytes[index] - 0x80] = letters[index];
    return half;
}

const UpperHalf& upper_half(CodePage page)
{
    // Indexed by the value of `CodePage`, so both orders must agree. If one page fails to load,
    // the first call throws whichever page it wanted, and the next call tries again.
    static const std::array halves{
        load_upper_half("CP1250"),     load_upper_half("CP852"),  load_mazovia(),
        load_upper_half("ISO-8859-2"), load_upper_half("CP1252"), load_upper_half("MACINTOSH")};
    return halves[size_t(page)];
}

} // namespace

QString decode(QByteArrayView bytes, CodePage page)
{
    const UpperHalf& half = upper_half(page);
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.begin(),
                   [&](uchar byte) { return QChar(byte < 0x80 ? char16_t(byte) : half[byte - 0x80]); });
    return text;
}

QByteArray encode(QStringView text, CodePage page)
{
    const UpperHalf& half = upper_half(page);
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), bytes.begin(), [&](QChar c) {
        if (c.unicode() < 0x80)
            return char(c.unicode());
        const auto found = std::find(half.begin(), half.end(), c.unicode());
        return found == half.end() ? '?' : char(0x80 + (found - half.begin()));
    });
    return bytes;
}

QString outside_text(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // Known only once the text has been converted. A lone 0xB9, "ą" in code page 1250, is invalid
    // UTF-8 and leads to the fallback.
    if (utf8.hasError())
        return decode(bytes, CodePage::windows_1250);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace qal
