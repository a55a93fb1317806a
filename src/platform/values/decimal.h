#pragma once

#include <QString>
#include <compare>
#include <optional>

namespace qal {

/// An exact number whose count of decimals is known only at run time: what files and fields of any picture carry.
struct Number {
    qint64 units = 0;
    int decimals = 0;

    /// The same number with other decimals, halves rounded away from zero. Throws on overflow.
    Number rescaled(int to_decimals) const;
    /// Plain form with a point and all decimals: "-1234.50".
    QString text() const;
    double to_double() const;

    bool operator==(const Number&) const = default;
};

/// `a` × `b` ÷ `c` through 128 bits, rounded once, halves away from zero. Throws on overflow and on `c` = 0.
Number mul_div(Number a, Number b, Number c, int decimals);

/// The number with which a text begins (blanks, a sign, digits, a point or comma); 0 when there is none.
Number leading_number(QStringView text, int decimals);
/// The whole number with which a text begins, its fraction dropped; 0 when there is none.
int leading_int(QStringView text);
/// The number when the whole text, blanks around it aside, is one that fits; nothing otherwise.
std::optional<Number> parse_number(QStringView text, int decimals);
/// An amount as other programs write it: blanks dropped and, with both separators, the last one the decimal one
/// ("1.234,56", "1,234.56"), else a comma or a point; nothing when it is no number that fits.
std::optional<Number> parse_written_amount(QString text, int decimals);
/// An amount in a field of another program's file: as `parse_written_amount` reads it, with a "zł" after it and a
/// minus after it ("12,50-") allowed; an empty field is 0, since such files leave blanks. Nothing for any other text,
/// which the reader refuses rather than book a wrong sum.
std::optional<Number> parse_field_amount(QString text, int decimals);
/// The nearest number with these decimals. Throws when `value` is not finite or too large.
Number round_double(double value, int decimals);

namespace detail {
[[noreturn]] void throw_overflow();
}

/// An exact number with `Places` decimals, kept as a scaled integer.
template <int Places>
class Decimal {
public:
    static constexpr int places = Places;

    constexpr Decimal() = default;
    /// Rounds to this type's decimals, halves away from zero.
    explicit Decimal(Number number) : units_(number.rescaled(Places).units) {}
    template <int Other>
    explicit Decimal(Decimal<Other> other) : Decimal(Number(other))
    {
    }

    /// From a count of the smallest units: grosze for an amount.
    static constexpr Decimal from_units(qint64 units)
    {
        Decimal result;
        result.units_ = units;
        return result;
    }
    static Decimal whole(qint64 value) { return Decimal(Number{value, 0}); }
    /// Reads leniently, as `leading_number` does.
    static Decimal from_text(QStringView text) { return Decimal(leading_number(text, Places)); }

    operator Number() const { return {units_, Places}; }
    constexpr qint64 units() const { return units_; }
    constexpr bool is_zero() const { return units_ == 0; }
    constexpr bool is_negative() const { return units_ < 0; }
    constexpr bool is_positive() const { return units_ > 0; }
    constexpr Decimal abs() const { return units_ < 0 ? -*this : *this; }
    /// Plain form with a point and all decimals: "-1234.50".
    QString text() const { return Number(*this).text(); }
    double to_double() const { return Number(*this).to_double(); }

    /// This × `factor` ÷ `divisor`, rounded once to `To` decimals.
    template <int To = Places>
    Decimal<To> times(Number factor, Number divisor = {1, 0}) const
    {
        return Decimal<To>(mul_div(*this, factor, divisor, To));
    }
    /// This × `numerator` ÷ `denominator`, rounded once: `gross.share(23, 123)`.
    Decimal share(qint64 numerator, qint64 denominator) const { return times({numerator, 0}, {denominator, 0}); }
    template <int To = Places>
    Decimal<To> divided_by(Number divisor) const
    {
        return times<To>({1, 0}, divisor);
    }

    constexpr Decimal& operator+=(Decimal other)
    {
        if (__builtin_add_overflow(units_, other.units_, &units_))
            detail::throw_overflow();
        return *this;
    }
    constexpr Decimal& operator-=(Decimal other)
    {
        if (__builtin_sub_overflow(units_, other.units_, &units_))
            detail::throw_overflow();
        return *this;
    }
    constexpr Decimal operator-() const { return Decimal() - *this; }
    friend constexpr Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend constexpr Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    constexpr auto operator<=>(const Decimal&) const = default;

private:
    qint64 units_ = 0;
};

/// Money, to the grosz.
using Amount = Decimal<2>;
/// A quantity, a currency amount or a price of a line.
using Quantity = Decimal<3>;

} // namespace qal
