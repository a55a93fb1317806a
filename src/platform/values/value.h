#pragma once

#include "platform/values/date.h"
#include "platform/values/decimal.h"

#include <concepts>
#include <variant>

namespace qal {

/// The kinds of field, by the letters that table files use for them.
enum class FieldType : char { text = 'C', number = 'N', date = 'D', time = 'T', memo = 'M', logical = 'L' };

/// A field of a table. A number's width counts its sign and its point.
struct FieldSpec {
    QString name; ///< in small letters
    FieldType type = FieldType::text;
    int width = 0;
    int decimals = 0;

    bool operator==(const FieldSpec&) const = default;
};

/// The content of a field whose type is known only at run time.
using Value = std::variant<QString, Number, Date, DateTime, bool>;

/// A type that is a text with a meaning, such as an account number or a side.
template <class T>
concept TextLike = requires(const T& value)
{
    T(QString());
    {
        value.text()
        } -> std::convertible_to<QString>;
};

inline Value to_value(Value value)
{
    return value;
}
inline Value to_value(QString text)
{
    return text;
}
inline Value to_value(const char* text)
{
    return QString(text);
}
inline Value to_value(Number number)
{
    return number;
}
inline Value to_value(Date date)
{
    return date;
}
inline Value to_value(DateTime time)
{
    return time;
}
template <int Places>
Value to_value(Decimal<Places> number)
{
    return Number(number);
}
template <std::integral T>
Value to_value(T number)
{
    if constexpr (std::same_as<T, bool>)
        return number;
    else
        return Number{qint64(number), 0};
}
template <TextLike T>
Value to_value(const T& value)
{
    return value.text();
}

/// The value as the user reads it; "T" or "F" for a logical one.
QString as_text(const Value& value);
/// The value as a number with these decimals; a text is read leniently.
Number as_number(const Value& value, int decimals);
/// The value as a date; empty when it is none.
Date as_date(const Value& value);
DateTime as_time(const Value& value);
bool as_logical(const Value& value);

/// The value in the type `T`, converted as sensibly as can be.
template <class T>
T value_as(const Value& value)
{
    if constexpr (std::same_as<T, QString> || TextLike<T>)
        return T(as_text(value));
    else if constexpr (std::same_as<T, bool>)
        return as_logical(value);
    else if constexpr (std::same_as<T, Date>)
        return as_date(value);
    else if constexpr (std::same_as<T, DateTime>)
        return as_time(value);
    else if constexpr (std::integral<T>) {
        const qint64 units = as_number(value, 0).units;
        if (!std::in_range<T>(units))
            detail::throw_overflow();
        return T(units);
    } else
        return T(as_number(value, T::places));
}

/// The value as the field keeps it: in the field's type, a text cut, a number rounded. Throws for a number too wide.
Value fit_to_field(const Value& value, const FieldSpec& field);

} // namespace qal
