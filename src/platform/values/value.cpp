/*
 * Converts a value of run-time type to a given type or to the form a field keeps. The conversions
 * lean on one another: a date falls back on the time, a time on the parsed text, and a number on
 * the leading number of a text or on the logical reading. Fitting to a field picks one of them by
 * the field's type, and only numbers can be refused there.
 */
#include "platform/values/value.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace qal {
namespace {

bool fits_width(Number number, int width)
{
    // Counts the minus sign, the point and the digits of the scaled units. For -12.50 the units
    // are -1250 with 2 decimals, which gives 1 + 1 + 4 = 6.
    int length = (number.units < 0) + (number.decimals > 0);
    for (qint64 rest = number.units; rest != 0; rest /= 10)
        ++length;
    return length <= width;
}

} // namespace

QString as_text(const Value& value)
{
    return std::visit(
        []<class T>(const T& content) -> QString {
            if constexpr (std::same_as<T, QString>)
                return content;
            else if constexpr (std::same_as<T, bool>)
                return content ? "T" : "F";
            else
                return content.text();
        },
        value);
}

Number as_number(const Value& value, int decimals)
{
    if (const auto* number = std::get_if<Number>(&value))
        return number->rescaled(decimals);
    if (const auto* text = std::get_if<QString>(&value))
        return leading_number(*text, decimals);
    // What is neither number nor text counts as 1 or 0, so true with 2 decimals becomes 1.00.
    return Number{as_logical(value), 0}.rescaled(decimals);
}

Date as_date(const Value& value)
{
    if (const auto* date = std::get_if<Date>(&value))
        return *date;
    return as_time(value).date();
}

DateTime as_time(const Value& value)
{
    if (const auto* time = std::get_if<DateTime>(&value))
        return *time;
    if (const auto* date = std::get_if<Date>(&value))
        return DateTime(*date);
    return DateTime::parse(as_text(value));
}

bool as_logical(const Value& value)
{
    if (const auto* number = std::get_if<Number>(&value))
        return number->units != 0;
    return as_text(value).startsWith(u'T', Qt::CaseInsensitive);
}

Value fit_to_field(const Value& value, const FieldSpec& field)
{
    switch (field.type) {
    case FieldType::text:
        return fit(as_text(value), field.width);
    case FieldType::memo:
        return as_text(value);
    case FieldType::date:
        return as_date(value);
    case FieldType::time:
        return as_time(value);
    case FieldType::logical:
        return as_logical(value);
    case FieldType::number:
        break;
    }
    // Rescaling comes before the width check because rounding can add a digit: 99.996 with 2
    // decimals becomes 100.00 and needs 6 places, not 5.
    const Number number = as_number(value, field.decimals);
    if (!fits_width(number, field.width))
        throw Error(ErrorKind::overflow,
                    QString("Liczba %1 nie mieści się w polu %2.").arg(number.text(), upper(field.name)));
    return number;
}

} // namespace qal
