/*
 * Translates between the raw bytes of one field of a DBF record and the `Value` that stands for
 * them elsewhere. `read` picks its decoding by the type letter and `write` its layout, while
 * `plain` and `field` turn a field's description into a column and back. `read` loads fixed sizes
 * from raw pointers, so a column must have passed `has_valid_width` before its bytes are read.
 * Malformed bytes, and numbers that do not fit, come back as nothing, which the caller must check.
 */
#include "platform/files/dbf_column.h"

#include "platform/files/bytes.h"
#include "platform/values/text.h"

#include <QDate>

#include <cmath>

namespace qal {
namespace {

constexpr int longest_text = 254;
constexpr int currency_decimals = 4;
constexpr int most_decimals = 9;

// The test is negated so that a NaN, for which the comparison is false, is refused along with
// numbers too large. The bound lies just under the 64-bit limit of about 9.22e18: at 4 decimals,
// magnitudes from 9e14 up are refused.
std::optional<Value> from_double(double value, int decimals)
{
    if (!(std::abs(value) * std::pow(10.0, decimals) < 9e18))
        return std::nullopt;
    return round_double(value, decimals);
}

/// The usual form, blanks, a sign, digits and a point, read without a text in between: a large table holds millions.
std::optional<Number> plain_digits(QByteArrayView bytes, int decimals)
{
    constexpr int most_digits = 18; // always within 64 bits
    qsizetype at = 0;
    const qsizetype end = bytes.size();
    while (at < end && bytes[at] == ' ')
        ++at;
    const bool negative = at < end && bytes[at] == '-';
    at += negative;
    qint64 units = 0;
    int digits = 0;
    int places = -1; // after the point
    for (; at < end && bytes[at] != ' '; ++at) {
        const char c = bytes[at];
        // A second point fails this test and ends in the refusal below.
        if (c == '.' && places < 0)
            places = 0;
        else if (c >= '0' && c <= '9' && ++digits <= most_digits && places < decimals) {
            units = units * 10 + (c - '0');
            places += places >= 0;
        } else
            return std::nullopt;
    }
    while (at < end && bytes[at] == ' ')
        ++at;
    // The places that the field's decimals add count too: a whole number of 18 digits at 2 decimals is 20.
    const int padding = decimals - std::max(places, 0);
    // Nothing here means only that the quick way does not apply; `from_digits` then tries the
    // slower ones. Leading zeros count as digits too.
    if (at != end || digits == 0 || digits + padding > most_digits)
        return std::nullopt;
    // "-12.5" at 2 decimals arrives as 125 units with 1 place; one more zero makes 1250, returned
    // as -1250 units, or -12.50.
    for (int place = std::max(places, 0); place < decimals; ++place)
        units *= 10;
    return Number{negative ? -units : units, decimals};
}

// Goes from the cheapest reading to the most tolerant: blank, plain digits, the general parser,
// then a floating-point number, which alone understands an exponent. Asterisks fail them all and
// give nothing.
std::optional<Value> from_digits(QByteArrayView bytes, int decimals)
{
    // A field never filled in counts as zero, not as malformed, whether it holds spaces, zero
    // bytes or a lone point.
    if (std::ranges::all_of(bytes, [](char c) { return c == ' ' || c == '\0' || c == '.'; }))
        return Number{0, decimals};
    if (const auto number = plain_digits(bytes, decimals))
        return *number;
    const QString text = QString::fromLatin1(bytes).remove(QChar(0));
    if (const auto number = parse_number(text, decimals))
        return *number;
    // A number wider than its field is written with an exponent, or else as asterisks, which have lost it.
    bool valid = false;
    const double value = text.toDouble(&valid);
    return valid ? from_double(value, decimals) : std::nullopt;
}

// A fraction that is too wide first gives up its leading zero: 0.50 fits a width of 3 as ".50",
// and -0.50 a width of 4 as "-.50". A number still too wide gives nothing, since cutting digits
// would store another number.
std::optional<QByteArray> to_digits(Number number, int width)
{
    QByteArray digits = number.text().toLatin1();
    if (digits.size() > width && (digits.startsWith("0.") || digits.startsWith("-0.")))
        digits.remove(digits.indexOf('0'), 1);
    if (digits.size() > width)
        return std::nullopt;
    return digits.rightJustified(width);
}

// Eight bytes, little-endian: the Julian day number, then the milliseconds since midnight. A day
// outside the years 1 to 9999, the zero of a blank field among them, gives an empty time. Rounding
// turns 35999999 ms into 36000 s, which is 10:00:00 and not 9:59:59.
DateTime from_julian(QByteArrayView bytes)
{
    const QDate day = QDate::fromJulianDay(qFromLittleEndian<quint32>(bytes.data()));
    if (day.year() < 1 || day.year() > 9999)
        return {};
    // Writers keep whole seconds as milliseconds that are often one short.
    const qint64 seconds = (qint64(qFromLittleEndian<quint32>(bytes.data() + 4)) + 500) / 1000;
    return DateTime(Date(day.year(), day.month(), day.day())).plus_seconds(seconds);
}

// An empty date is written as day 0, which `from_julian` reads back as empty.
QByteArray to_julian(DateTime time)
{
    const Date date = time.date();
    const qint64 day = date.is_empty() ? 0 : QDate(date.year(), date.month(), date.day()).toJulianDay();
    return Bytes().u32(day).u32(time.seconds_since_midnight() * 1000).data();
}

} // namespace

DbfColumn DbfColumn::plain(const FieldSpec& field)
{
    switch (field.type) {
    case FieldType::text:
        return {field.name, 'C', std::clamp(field.width, 1, longest_text)};
    case FieldType::memo:
        return {field.name, 'C', longest_text};
    case FieldType::number:
        return {field.name, 'N', field.width, field.decimals};
    case FieldType::logical:
        return {field.name, 'L', 1};
    // A plain table has no date-time type, so both become a date of eight digits.
    case FieldType::date:
    case FieldType::time:
        break;
    }
    return {field.name, 'D', 8};
}

std::optional<FieldSpec> DbfColumn::field() const
{
    switch (type) {
    case 'N':
    case 'F':
        return FieldSpec{name, FieldType::number, width, std::min(decimals, most_decimals)};
    case 'I':
        // Wide enough for the longest value, -2147483648, with its sign.
        return FieldSpec{name, FieldType::number, 11};
    case 'Y':
        // Room for the lowest 64-bit amount, -922337203685477.5808: 19 digits, a sign and a point.
        return FieldSpec{name, FieldType::number, 21, currency_decimals};
    case 'B':
        return FieldSpec{name, FieldType::number, 21, std::clamp(decimals, currency_decimals, most_decimals)};
    case 'C':
    case 'D':
    case 'T':
    case 'L':
    case 'M':
        // The cast relies on `FieldType` having these letters as its values.
        return FieldSpec{name, FieldType(type), width};
    default:
        return std::nullopt;
    }
}

bool DbfColumn::has_valid_width() const
{
    switch (type) {
    case 'I':
        return width == 4;
    case 'Y':
    case 'B':
    case 'D':
    case 'T':
        return width == 8;
    case 'M':
        // A memo's block number is either 4 binary bytes or 10 digits of text.
        return width == 4 || width == 10;
    default:
        return width > 0;
    }
}

// The filler must suit how `read` takes the field: spaces for types kept as text, zero bytes for
// binary ones. The width of 10 picks out the memo whose block number is written in digits.
QByteArray DbfColumn::blank() const
{
    const bool textual = QByteArrayView("CNFDL").contains(type) || width == 10;
    return QByteArray(width, textual ? ' ' : '\0');
}

std::optional<Value> DbfColumn::read(QByteArrayView bytes, CodePage page) const
{
    switch (type) {
    case 'C':
        return trim_right(decode(bytes, page).replace(QChar(0), ' '));
    case 'D':
        if (std::ranges::all_of(bytes, [](char c) { return c == ' '; }))
            return Date();
        return Date::parse(QString::fromLatin1(bytes));
    case 'T':
        return from_julian(bytes);
    case 'L':
        // Anything else, a blank or a question mark included, reads as false.
        return QByteArrayView("TtYy").contains(bytes[0]);
    case 'I':
        return Number{qFromLittleEndian<qint32>(bytes.data()), 0};
    case 'Y':
        // The stored integer already counts ten-thousandths: 12.34 lies there as 123400.
        return Number{qFromLittleEndian<qint64>(bytes.data()), currency_decimals};
    case 'B':
        return from_double(qFromLittleEndian<double>(bytes.data()), field()->decimals);
    case 'M':
        // Four spaces are a blank left by a writer that treats the field as text; taken as binary
        // they would be a huge block number. They go on to `from_digits`, which gives 0.
        if (width == 4 && bytes != QByteArrayView("    "))
            return Number{qFromLittleEndian<quint32>(bytes.data()), 0};
        return from_digits(bytes, 0);
    default:
        return from_digits(bytes, std::min(decimals, most_decimals));
    }
}

std::optional<QByteArray> DbfColumn::write(const Value& value, CodePage page) const
{
    switch (type) {
    case 'C':
        // A text too long is cut to the width after encoding, so the width counts bytes of the
        // code page.
        return encode(as_text(value), page).leftJustified(width, ' ', true);
    case 'N':
    case 'F':
        return to_digits(as_number(value, decimals), width);
    case 'D':
        return as_date(value).compact().toLatin1().leftJustified(width);
    case 'T':
        return to_julian(as_time(value));
    case 'L':
        return QByteArray(as_logical(value) ? "T" : "F").leftJustified(width);
    case 'I':
        // The range is checked before narrowing, which would otherwise wrap silently. A negative
        // number keeps its two's complement bits, as `read` expects.
        if (const qint64 whole = as_number(value, 0).units; std::in_range<qint32>(whole))
            return Bytes().u32(whole).data();
        return std::nullopt;
    case 'Y':
        return Bytes().u64(as_number(value, currency_decimals).units).data();
    case 'B':
        return Bytes().f64(as_number(value, field()->decimals).to_double()).data();
    default:
        // Memos end here: their text is not stored, and the field gets the bytes of an empty one.
        return blank();
    }
}

} // namespace qal
