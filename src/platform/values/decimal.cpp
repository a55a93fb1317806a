/*
 * Does exact decimal arithmetic, parsing and formatting on integers scaled by a power of ten.
 * Arithmetic goes through mul_div, which widens to 128 bits and leaves rounding and the final
 * range check to divide_rounding. Reading goes through scan_number, whose callers differ in how
 * they treat an oversized number: throw, clamp or return nothing. round_double prints its value
 * and then takes that same path.
 */
#include "platform/values/decimal.h"

#include "platform/values/error.h"

#include <cmath>
#include <limits>

namespace qal {
namespace {

__extension__ using Wide = __int128;

Wide multiply(Wide a, Wide b)
{
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        detail::throw_overflow();
    return product;
}

Wide power_of_ten(int exponent)
{
    // A zero or negative exponent gives 1, so mul_div can pass both shift and -shift and scale
    // just one side.
    Wide power = 1;
    while (exponent-- > 0)
        power = multiply(power, 10);
    return power;
}

Wide magnitude(Wide value)
{
    return value < 0 ? -value : value;
}

bool fits(Wide value)
{
    return magnitude(value) <= std::numeric_limits<qint64>::max();
}

qint64 divide_rounding(Wide dividend, Wide divisor)
{
    Wide quotient = dividend / divisor;
    const Wide remainder = magnitude(dividend % divisor);
    // Doubling the remainder could overflow, hence the subtraction. The step takes its sign from
    // the operands because the quotient may be 0: -1 / 2 truncates to 0 with remainder 1, and 1 >=
    // 2 - 1 makes it -1.
    if (remainder >= magnitude(divisor) - remainder)
        quotient += (dividend < 0) == (divisor < 0) ? 1 : -1;
    if (!fits(quotient))
        detail::throw_overflow();
    return qint64(quotient);
}

/// What stands at the start of a text that may be a number.
struct Scan {
    Wide units = 0;
    bool has_digits = false;
    qsizetype length = 0;
};

Scan scan_number(QStringView text, int decimals)
{
    Scan scan;
    qsizetype at = 0;
    const auto next_is_digit = [&] { return at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };
    const auto take_digit = [&] {
        scan.has_digits = true;
        return text[at++].unicode() - u'0';
    };
    // Once too large the value stops growing, so any run of digits is safe to read.
    const auto append = [&](int digit) { scan.units = fits(scan.units) ? scan.units * 10 + digit : scan.units; };

    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        ++at;
    while (next_is_digit())
        append(take_digit());
    if (at < text.size() && (text[at] == u'.' || text[at] == u','))
        ++at;
    for (int place = 0; place < decimals; ++place)
        append(next_is_digit() ? take_digit() : 0);
    // The first surplus digit alone decides: "1.005" to 2 decimals collects 100, then the 5 makes
    // it 101. The sign is applied later, so negatives round away from zero too.
    if (next_is_digit() && take_digit() >= 5)
        ++scan.units;
    // The remaining digits are consumed so that length spans the whole number, which parse_number
    // compares with the text size.
    while (next_is_digit())
        take_digit();

    if (negative)
        scan.units = -scan.units;
    scan.length = at;
    return scan;
}

} // namespace

void detail::throw_overflow()
{
    throw Error(ErrorKind::overflow, "Przekroczony zakres liczby.");
}

Number Number::rescaled(int to_decimals) const
{
    return to_decimals == decimals ? *this : mul_div(*this, {1, 0}, {1, 0}, to_decimals);
}

QString Number::text() const
{
    // One digit more than the decimals keeps a zero before the point: 5 units with 2 decimals pad
    // to 005 and read 0.05.
    QString digits = QString::number(quint64(magnitude(units))).rightJustified(decimals + 1, u'0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, u'.');
    return units < 0 ? digits.prepend(u'-') : digits;
}

double Number::to_double() const
{
    return double(units) / double(power_of_ten(decimals));
}

Number mul_div(Number a, Number b, Number c, int decimals)
{
    if (c.units == 0)
        throw Error(ErrorKind::overflow, "Dzielenie przez zero.");
    // For 1.005 rescaled to 2 decimals, shift is 2 + 0 - 3 - 0 = -1, so 1005 is divided by 10 and
    // rounds to 101.
    const int shift = decimals + c.decimals - a.decimals - b.decimals;
    const Wide dividend = multiply(multiply(a.units, b.units), power_of_ten(shift));
    return {divide_rounding(dividend, multiply(c.units, power_of_ten(-shift))), decimals};
}

Number leading_number(QStringView text, int decimals)
{
    const Scan scan = scan_number(text.trimmed(), decimals);
    if (!fits(scan.units))
        detail::throw_overflow();
    return {qint64(scan.units), decimals};
}

int leading_int(QStringView text)
{
    // Cutting at the separator first keeps scan_number from rounding: "2.9" gives 2.
    const auto fraction = std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'.' || c == u','; });
    const Wide units = scan_number(QStringView(text.begin(), fraction).trimmed(), 0).units;
    return int(std::clamp<Wide>(units, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<Number> parse_number(QStringView text, int decimals)
{
    text = text.trimmed();
    const Scan scan = scan_number(text, decimals);
    if (!scan.has_digits || scan.length != text.size() || !fits(scan.units))
        return std::nullopt;
    return Number{qint64(scan.units), decimals};
}

std::optional<Number> parse_written_amount(QString text, int decimals)
{
    text.remove(u' ').remove(QChar(0xA0));
    const qsizetype comma = text.lastIndexOf(u','), point = text.lastIndexOf(u'.');
    // A lone separator stays and counts as the decimal one, so "1,234" is 1.234; "1,234,567" ends
    // up with two points and gives nothing.
    if (comma >= 0 && point >= 0)
        text.remove(comma < point ? u',' : u'.');
    text.replace(u',', u'.');
    return parse_number(text, decimals);
}

std::optional<Number> parse_field_amount(QString text, int decimals)
{
    text = text.trimmed();
    if (text.isEmpty())
        return Number{0, decimals};
    if (text.endsWith(u"zł"))
        text = text.chopped(2).trimmed();
    // Runs after the currency is cut, so "12,50- zł" gives -12.50 while "12,50 zł-" gives nothing.
    if (text.endsWith(u'-') && !text.startsWith(u'-'))
        text = u'-' + text.chopped(1).trimmed();
    return parse_written_amount(text, decimals);
}

Number round_double(double value, int decimals)
{
    if (!std::isfinite(value))
        detail::throw_overflow();
    // Through 15 significant digits, so that 1.005 rounds as written and not as its binary neighbour 1.00499...
    const int whole_digits = std::abs(value) < 1 ? 0 : int(std::log10(std::abs(value))) + 1;
    return leading_number(QString::number(value, 'f', std::max(decimals, 15 - whole_digits)), decimals);
}

} // namespace qal
