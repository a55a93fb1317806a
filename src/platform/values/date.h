#pragma once

#include <QString>
#include <compare>

namespace qal {

/// A calendar day, or the empty date, which sorts first and equals itself.
class Date {
public:
    constexpr Date() = default;
    /// The empty date when there is no such day.
    Date(int year, int month, int day);
    /// Reads year, month and day with any separators ("2025.03.14", "2025-3-14") or none ("20250314"); else empty.
    static Date parse(QStringView text);

    constexpr bool is_empty() const { return digits_ == 0; }
    /// The parts; 0 for the empty date.
    constexpr int year() const { return digits_ / 10000; }
    constexpr int month() const { return digits_ / 100 % 100; }
    constexpr int day() const { return digits_ % 100; }
    /// 1 for Monday to 7 for Sunday; 0 for the empty date.
    int day_of_week() const;

    /// The empty date stays empty.
    Date plus_days(int days) const;
    /// Negative when `other` is earlier; 0 when either is empty.
    int days_to(Date other) const;

    /// "2025.03.14", as the user reads and types it. Like the two below, an empty text for the empty date.
    QString text() const { return joined(u"."); }
    /// "2025-03-14"
    QString iso() const { return joined(u"-"); }
    /// "20250314"
    QString compact() const { return joined(u""); }

    constexpr auto operator<=>(const Date&) const = default;

private:
    QString joined(QStringView separator) const;

    int digits_ = 0;
};

/// A local date and time to the second; empty when its date is.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(Date date, int hour = 0, int minute = 0, int second = 0);
    /// Reads a date as `Date::parse` does, then hh:mm:ss if present; also 14 digits in a row.
    static DateTime parse(QStringView text);

    constexpr bool is_empty() const { return date_.is_empty(); }
    constexpr Date date() const { return date_; }
    constexpr int hour() const { return seconds_ / 3600; }
    constexpr int minute() const { return seconds_ / 60 % 60; }
    constexpr int second() const { return seconds_ % 60; }
    constexpr int seconds_since_midnight() const { return seconds_; }
    DateTime plus_seconds(qint64 seconds) const;

    /// "09:05:00"
    QString time_text() const;
    /// "2025.03.14 09:05:00". Like the two below, an empty text when empty.
    QString text() const;
    /// "2025-03-14T09:05:00"
    QString iso() const;
    /// "20250314090500"
    QString compact() const;

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    Date date_;
    int seconds_ = 0;
};

/// A month of a particular year. The default one is no month.
struct Month {
    int year = 0;
    int month = 0;

    static constexpr Month of(Date date) { return {date.year(), date.month()}; }

    constexpr bool is_valid() const { return year >= 1 && year <= 9999 && month >= 1 && month <= 12; }
    constexpr Month plus(int months) const
    {
        const int index = year * 12 + month - 1 + months;
        return {index / 12, index % 12 + 1};
    }
    constexpr Month next() const { return plus(1); }
    constexpr Month previous() const { return plus(-1); }
    int days() const;
    Date first_day() const { return {year, month, 1}; }
    Date last_day() const { return {year, month, days()}; }

    constexpr auto operator<=>(const Month&) const = default;
};

} // namespace qal
