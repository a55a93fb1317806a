#pragma once

#include "platform/values/code.h"

#include <QString>

#include <optional>
#include <vector>

// The forecast of one value from a short series of yearly values, for the algorithms' forecast and the accounts'.
// The series is computed in doubles; only the forecast is rounded.

namespace qal {

/// How a value is forecast, as an algorithm's row keeps it in `metoda`: "RL" by linear regression on the year, "SW" by
/// a weighted mean. Any other text, blank included, is kept as it stands and is neither.
class ForecastMethod : public Code<ForecastMethod, 2> {
public:
    enum Named : unsigned char { linear_regression, weighted_mean };

    using Code::Code;
    constexpr ForecastMethod(Named method) : Code(method == linear_regression ? u"RL" : u"SW") {}

    constexpr bool is_linear_regression() const { return *this == linear_regression; }
    constexpr bool is_weighted_mean() const { return *this == weighted_mean; }
    /// One of the two.
    constexpr bool is_named() const { return is_linear_regression() || is_weighted_mean(); }
};

/// A series of yearly values, oldest first.
struct ForecastSeries {
    std::vector<double> values; ///< `awn_1` on
    std::vector<int> years;     ///< `rwn_1` on: the year of each value
    /// The caller's own regression line (`reg_man` "T"), value = a × year + b; nothing computes it from the series.
    std::optional<std::pair<double, double>> line;
};

/// A forecast and how it was made.
struct Forecast {
    double value = 0;
    QString method; ///< `reg_met`, such as "regresja liniowa (3)"
};

/// The forecast by the method for `year`, `step` (1 to 3) years after the series' last value. One or two values give
/// their mean whatever the method.
Forecast licz_progn(ForecastMethod method, const ForecastSeries& series, int year, int step);

/// The least-squares line through the series, as (a, b) of value = a × year + b; a is 0 when all years are one.
std::pair<double, double> licz_regr(const ForecastSeries& series);

/// Whether a formula only combines other rows and parameters, so that its forecast is the formula over theirs.
bool to_sum_poz(const QString& formula);

} // namespace qal
