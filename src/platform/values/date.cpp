/*
 * Parses, checks, shifts and formats dates and times. Parsing and arithmetic both end in the
 * checking constructors, so an impossible result becomes an empty value instead of an error.
 * Calendar rules are left to QDate, while the time of day is kept as seconds since midnight.
 */
#include "platform/values/date.h"

#include <QDate>
#include <array>

namespace qal {
namespace {

constexpr int seconds_a_day = 24 * 3600;

QDate to_qt(Date date)
{
    return {date.year(), date.month(), date.day()};
}

// Fills from the last digit backwards, padding with zeros and dropping digits beyond `width`: at
// width 2, 7 gives "07" and 123 gives "23".
void append_digits(QString& text, int value, int width)
{
    const qsizetype start = text.size();
    text.resize(start + width);
    for (int place = width - 1; place >= 0; --place, value /= 10)
        text[start + place] = QChar(u'0' + value % 10);
}

/// Year, month, day, hour, minute and second; each ends at a separator or at its full width.
std::array<int, 6> read_parts(QStringView text)
{
    std::array<int, 6> parts{};
    text = text.trimmed();
    qsizetype at = 0;
    const auto next_is_digit = [&] { return at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };
    // Both "2024-3-5" and "20240305" give 2024, 3, 5; parts that the text lacks stay 0, so a date
    // alone means midnight.
    for (size_t part = 0; part < parts.size(); ++part) {
        int width = part == 0 ? 4 : 2;
        for (; width > 0 && next_is_digit(); --width)
            parts[part] = parts[part] * 10 + text[at++].unicode() - u'0';
        // A year needs all four digits: "24-03-05" gives zeros throughout, which the constructors
        // refuse.
        if (part == 0 && width > 0)
            return {};
        // Skips one character of any kind. A doubled separator, as in "2024--03", leaves the month
        // 0 and so no date.
        if (at < text.size() && !next_is_digit())
            ++at;
    }
    return parts;
}

} // namespace

Date::Date(int year, int month, int day)
{
    // 5 March 2024 is kept as 20240305, so the numbers sort as the dates do.
    if (year >= 1 && year <= 9999 && QDate::isValid(year, month, day))
        digits_ = year * 10000 + month * 100 + day;
}

Date Date::parse(QStringView text)
{
    const auto parts = read_parts(text);
    return {parts[0], parts[1], parts[2]};
}

int Date::day_of_week() const
{
    return to_qt(*this).dayOfWeek();
}

Date Date::plus_days(int days) const
{
    // A move beyond year 9999 comes out empty, as the constructor refuses it.
    const QDate moved = to_qt(*this).addDays(days);
    return {moved.year(), moved.month(), moved.day()};
}

int Date::days_to(Date other) const
{
    return int(to_qt(*this).daysTo(to_qt(other)));
}

QString Date::joined(QStringView separator) const
{
    QString text;
    if (is_empty())
        return text;
    text.reserve(20);
    append_digits(text, year(), 4);
    append_digits(text += separator, month(), 2);
    append_digits(text += separator, day(), 2);
    return text;
}

DateTime::DateTime(Date date, int hour, int minute, int second)
{
    // A bad time discards the date too: 24:00:00 gives an empty value.
    if (!date.is_empty() && QTime::isValid(hour, minute, second)) {
        date_ = date;
        seconds_ = hour * 3600 + minute * 60 + second;
    }
}

DateTime DateTime::parse(QStringView text)
{
    const auto parts = read_parts(text);
    return DateTime({parts[0], parts[1], parts[2]}, parts[3], parts[4], parts[5]);
}

DateTime DateTime::plus_seconds(qint64 seconds) const
{
    const qint64 total = seconds_ + seconds;
    // The remainder is brought into 0 to 86399 for negative totals too. One second before
    // midnight, total -1 gives rest 86399 and a shift of -1 day, hence 23:59:59 the day before.
    const int rest = int((total % seconds_a_day + seconds_a_day) % seconds_a_day);
    return DateTime(date_.plus_days(int((total - rest) / seconds_a_day)), rest / 3600, rest / 60 % 60, rest % 60);
}

QString DateTime::time_text() const
{
    QString text;
    append_digits(text, hour(), 2);
    append_digits(text += u':', minute(), 2);
    append_digits(text += u':', second(), 2);
    return text;
}

QString DateTime::text() const
{
    return is_empty() ? QString() : date_.text() + u' ' + time_text();
}

QString DateTime::iso() const
{
    return is_empty() ? QString() : date_.iso() + u'T' + time_text();
}

QString DateTime::compact() const
{
    return is_empty() ? QString() : date_.compact() + time_text().remove(u':');
}

int Month::days() const
{
    // February 2024 gives 29; a month outside 1 to 12 gives 0.
    return QDate(year, month, 1).daysInMonth();
}

} // namespace qal
