#pragma once

#include "platform/values/result.h"
#include "platform/values/row.h"

#include <gmock/gmock.h>
#include <ostream>

// Literals for tests, and the way our values show in a failure message.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace qal {

inline Amount operator""_zl(const char* digits)
{
    return Amount::from_text(QString(digits));
}

inline Quantity operator""_qty(const char* digits)
{
    return Quantity::from_text(QString(digits));
}

inline Date operator""_date(const char* text, size_t)
{
    return Date::parse(QString(text));
}

inline DateTime operator""_time(const char* text, size_t)
{
    return DateTime::parse(QString(text));
}

template <class T>
requires requires(const T& value)
{
    value.text().toStdString();
}
std::ostream& operator<<(std::ostream& out, const T& value)
{
    return out << value.text().toStdString();
}

inline std::ostream& operator<<(std::ostream& out, Month month)
{
    return out << month.year << '.' << month.month;
}

inline std::ostream& operator<<(std::ostream& out, const Refusal& refusal)
{
    return out << '[' << refusal.title.toStdString() << "] " << refusal.text.toStdString();
}

template <DescribedRow Row>
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    for (const RowField& field : Row::row_type().fields)
        out << field.name.toStdString() << '=' << as_text(field.get(&row)).toStdString() << ' ';
    return out;
}

/// The text of a result's refusal; empty when it was not refused.
template <class T>
QString refusal_text(const Result<T>& result)
{
    return result ? QString() : result.refusal().text;
}

/// Matches a QString that contains this text.
MATCHER_P(HasText, part, "contains " + testing::PrintToString(part))
{
    return arg.contains(part);
}

} // namespace qal
