#include "ledger/expression.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace qal {

namespace {

using Arguments = std::vector<double>;

/// What a division by zero gives. It spreads through every operation, but for the branch that IIF does not take.
constexpr double undefined = std::numeric_limits<double>::quiet_NaN();

/// Far more than a formula of 250 characters can nest, far less than the stack holds.
constexpr int max_depth = 500;

double truth(bool holds, double left, double right = 0)
{
    return std::isnan(left) || std::isnan(right) ? undefined : holds;
}

/// Equality to the 15 digits that a double carries, so that 0.1 + 0.2 equals 0.3.
bool equal(double a, double b)
{
    return std::abs(a - b) <= 1e-15 * std::max(std::abs(a), std::abs(b));
}

/// Rounds half away from zero. A decimal half such as 1.005 is held a hair too low, and scaling it may lose another
/// hair, so a fraction within a few units in the last place of the scaled value below the half counts as the half.
/// The nudge is measured in those units and not as a share of the value, which at 10^12 would be a whole grosz.
double round_to(double value, double places)
{
    constexpr double nudge_in_last_places = 4;
    const double scale = std::pow(10.0, std::trunc(places));
    const double scaled = std::abs(value * scale);
    // From 2^52 on a double holds no fraction: the value is as round as it can be.
    if (!(scaled < 0x1p52))
        return value;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    const double nudge = nudge_in_last_places * (std::nextafter(scaled, HUGE_VAL) - scaled);
    // A whole number stays whole even where the units in the last place are coarse.
    const bool up = fraction > 0 && fraction >= 0.5 - nudge;
    return std::copysign((up ? whole + 1 : whole) / scale, value);
}

struct Function {
    const char16_t* name;
    size_t least;
    size_t most;
    double (*apply)(const Arguments&);
};

constexpr size_t any_number = std::numeric_limits<size_t>::max();

constexpr Function functions[] = {
    {u"ABS", 1, 1, [](const Arguments& a) { return std::abs(a[0]); }},
    {u"INT", 1, 1, [](const Arguments& a) { return std::trunc(a[0]); }},
    {u"SIGN", 1, 1, [](const Arguments& a) { return double((a[0] > 0) - (a[0] < 0)); }},
    {u"SQRT", 1, 1, [](const Arguments& a) { return std::sqrt(a[0]); }},
    {u"ROUND", 2, 2, [](const Arguments& a) { return round_to(a[0], a[1]); }},
    {u"MOD", 2, 2, [](const Arguments& a) { return a[0] - a[1] * std::floor(a[0] / a[1]); }},
    {u"MIN", 2, any_number, [](const Arguments& a) { return std::ranges::min(a); }},
    {u"MAX", 2, any_number, [](const Arguments& a) { return std::ranges::max(a); }},
};

struct Malformed {
    QString reason;
};

/// Recursive descent that computes as it reads; each method is one level of precedence.
class Parser {
public:
    explicit Parser(QStringView text) : rest_(text) {}

    double whole()
    {
        const double value = disjunction();
        if (!rest_.trimmed().isEmpty())
            fail_here();
        return value;
    }

private:
    double disjunction()
    {
        double value = conjunction();
        while (take_word(u"OR")) {
            const double right = conjunction();
            value = truth(value != 0 || right != 0, value, right);
        }
        return value;
    }

    double conjunction()
    {
        double value = negation();
        while (take_word(u"AND")) {
            const double right = negation();
            value = truth(value != 0 && right != 0, value, right);
        }
        return value;
    }

    double negation()
    {
        int nots = 0;
        while (take_word(u"NOT"))
            ++nots;
        const double value = comparison();
        return nots == 0 ? value : truth((value == 0) == (nots % 2 == 1), value);
    }

    double comparison()
    {
        static constexpr QStringView signs[] = {u"==", u"<>", u"<=", u">=", u"=", u"<", u">"};
        double value = sum();
        for (;;) {
            const auto* sign = std::ranges::find_if(signs, [this](QStringView text) { return take(text); });
            if (sign == std::end(signs))
                return value;
            const double right = sum();
            const QChar relation = equal(value, right) ? u'=' : value < right ? u'<' : u'>';
            value = truth(sign->contains(relation), value, right);
        }
    }

    double sum()
    {
        double value = product();
        for (;;) {
            if (take(u"+"))
                value += product();
            else if (take(u"-"))
                value -= product();
            else
                return value;
        }
    }

    double product()
    {
        double value = power();
        for (;;) {
            if (take(u"*")) {
                value *= power();
            } else if (take(u"/")) {
                const double divisor = power();
                value = divisor == 0 ? undefined : value / divisor;
            } else {
                return value;
            }
        }
    }

    double power()
    {
        double value = signed_operand();
        while (take(u"**")) {
            const double exponent = signed_operand();
            value = std::isnan(value) || std::isnan(exponent) ? undefined : std::pow(value, exponent);
        }
        return value;
    }

    double signed_operand()
    {
        double sign = 1;
        for (;;) {
            if (take(u"-"))
                sign = -sign;
            else if (!take(u"+"))
                return sign * operand();
        }
    }

    double operand()
    {
        if (take(u"(")) {
            const double value = nested();
            expect(u")");
            return value;
        }
        if (take(u".T."))
            return 1;
        if (take(u".F."))
            return 0;
        const QStringView name = next_name();
        return name.isEmpty() ? number() : call(name);
    }

    double nested()
    {
        if (++depth_ > max_depth)
            throw Malformed{"zbyt wiele nawiasów"};
        const double value = disjunction();
        --depth_;
        return value;
    }

    double number()
    {
        qsizetype end = digits_end(0);
        // In "1.AND.2" the point belongs to the word.
        if (rest_.mid(end).startsWith(u'.') && !(end + 1 < rest_.size() && rest_[end + 1].isLetter()))
            end = digits_end(end + 1);
        bool read = false;
        const double value = rest_.first(end).toDouble(&read);
        if (!read)
            fail_here();
        rest_ = rest_.mid(end);
        return value;
    }

    double call(QStringView name)
    {
        rest_ = rest_.mid(name.size());
        Arguments arguments;
        if (take(u"(")) {
            do
                arguments.push_back(nested());
            while (take(u","));
            expect(u")");
        }
        if (is(name, u"IIF") && arguments.size() == 3)
            return std::isnan(arguments[0]) ? undefined : arguments[arguments[0] != 0 ? 1 : 2];
        for (const Function& function : functions) {
            if (is(name, function.name) && arguments.size() >= function.least && arguments.size() <= function.most) {
                const bool defined = std::ranges::none_of(arguments, [](double value) { return std::isnan(value); });
                return defined ? function.apply(arguments) : undefined;
            }
        }
        throw Malformed{"nieznana funkcja lub zła liczba jej argumentów: " + name.toString()};
    }

    static bool is(QStringView name, QStringView word) { return name.compare(word, Qt::CaseInsensitive) == 0; }

    qsizetype digits_end(qsizetype from) const
    {
        while (from < rest_.size() && rest_[from] >= u'0' && rest_[from] <= u'9')
            ++from;
        return from;
    }

    QStringView next_name()
    {
        rest_ = rest_.trimmed();
        return {rest_.begin(), std::ranges::find_if_not(rest_, [](QChar c) { return c.isLetter(); })};
    }

    bool take(QStringView token)
    {
        rest_ = rest_.trimmed();
        if (!rest_.startsWith(token, Qt::CaseInsensitive))
            return false;
        rest_ = rest_.mid(token.size());
        return true;
    }

    /// A logical word, bare or between points.
    bool take_word(QStringView word)
    {
        return take(u'.' + word.toString() + u'.') || (is(next_name(), word) && take(word));
    }

    void expect(QStringView token)
    {
        if (!take(token))
            fail_here();
    }

    [[noreturn]] void fail_here() const
    {
        const QStringView rest = rest_.trimmed();
        throw Malformed{rest.isEmpty() ? QString("wyrażenie jest niedokończone")
                                       : "niezrozumiały fragment: " + rest.left(20).toString()};
    }

    QStringView rest_;
    int depth_ = 0;
};

} // namespace

Refusal formula_failure(const QString& reason)
{
    return {"Nie można obliczyć formuły - " + reason, "Błąd formuły"};
}

Result<double> compute_expression(QStringView text)
{
    try {
        const double value = Parser(text).whole();
        if (!std::isfinite(value))
            return formula_failure("dzielenie przez zero albo wynik, który nie jest liczbą");
        return value;
    } catch (const Malformed& malformed) {
        return formula_failure(malformed.reason);
    }
}

} // namespace qal
