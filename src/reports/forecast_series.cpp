/*
 * Forecasts one value from yearly values by a plain mean, a regression line or a weighted mean,
 * and tells whether a formula's references are all to rows or parameters. The number of values is
 * looked at before the method, and whatever comes out is carried to seven decimals and then
 * rounded by its size.
 */
#include "reports/forecast_series.h"

#include "platform/values/decimal.h"

#include <cmath>

namespace qal {

namespace {

constexpr int working_decimals = 7;

double carried(double value)
{
    // A NaN or an infinity becomes 0 here, before it can reach a later step or the rounding.
    return std::isfinite(value) ? round_double(value, working_decimals).to_double() : 0;
}

/// Large forecasts to the whole number, middling ones to the grosz, small ones as they are.
double rounded(double value)
{
    // Both limits are exclusive: 100.4 gives 100, while 100 itself goes to two decimals and 0.20
    // stays as it is.
    if (std::abs(value) > 100)
        return round_double(value, 0).to_double();
    if (std::abs(value) > 0.20)
        return round_double(value, 2).to_double();
    return value;
}

/// Each step's forecast is the weighted mean of all before it, the newest weighing most.
double sred_waz(std::vector<double> values, int step)
{
    double mean = 0;
    for (int j = 1; j <= step; ++j) {
        double weighted = 0;
        const auto count = values.size();
        for (size_t i = 0; i < count; ++i)
            weighted += double(i + 1) * values[i];
        // The divisor is the sum of the weights 1 to n: the values 3, 3, 6 give (3 + 6 + 18) / 6 =
        // 4.5.
        mean = count == 0 ? 0 : carried(weighted / (double(count) * double(count + 1) / 2));
        // The series is taken by value, so the forecasts appended here never reach the caller's.
        values.push_back(mean);
    }
    return mean;
}

} // namespace

std::pair<double, double> licz_regr(const ForecastSeries& series)
{
    // Values and years are paired by position, and the longer one's surplus is ignored.
    const size_t count = std::min(series.values.size(), series.years.size());
    if (count == 0)
        return {0, 0};
    double mean_x = 0, mean_y = 0;
    for (size_t i = 0; i < count; ++i) {
        mean_x += series.years[i];
        mean_y += series.values[i];
    }
    mean_x /= double(count);
    mean_y /= double(count);
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < count; ++i) {
        sxy += (series.years[i] - mean_x) * (series.values[i] - mean_y);
        sxx += (series.years[i] - mean_x) * (series.years[i] - mean_x);
    }
    // For the values 10, 12, 14 of 2021 to 2023, sxy is 4 and sxx is 2, so a = 2 and b = 12 - 2 ×
    // 2022 = -4032; 2024 is then forecast as 16.
    const double a = sxx == 0 ? 0 : sxy / sxx;
    return {a, mean_y - a * mean_x};
}

Forecast licz_progn(ForecastMethod method, const ForecastSeries& series, int year, int step)
{
    const auto& values = series.values;
    const qsizetype count = qsizetype(values.size());
    QString name;
    double value = 0;
    if (count == 1 || count == 2) {
        name = "średnia arytmetyczna ";
        value = count == 1 ? values[0] : (values[0] + values[1]) / 2;
    } else if (method.is_linear_regression()) {
        name = "regresja liniowa ";
        const auto [a, b] = series.line.value_or(licz_regr(series));
        value = a * year + b;
    } else if (method.is_weighted_mean()) {
        name = "średnia ważona ";
        // A step below 1 is raised to 1, since the loop would otherwise not run and the forecast
        // would be 0.
        value = sred_waz(values, std::max(step, 1));
    } else {
        name = "brak metody ";
    }
    return {rounded(carried(value)), name + '(' + QString::number(count) + ')'};
}

bool to_sum_poz(const QString& formula)
{
    const QString text = formula.trimmed();
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != u'@')
            continue;
        // A reference takes five characters, three of them between the signs. In "@012@+@P03@" the
        // first opens at 0 and closes at 4, the second opens at 6 and closes at 10. Text without
        // the sign passes.
        if (at + 4 >= text.size() || text[at + 4] != u'@')
            return false;
        const QString reference = text.mid(at + 1, 3);
        const bool row = leading_int(reference) != 0;
        const bool parameter = reference.front() == u'P' && leading_int(reference.mid(1)) != 0;
        if (!row && !parameter)
            return false;
        // Stops on the closing sign, and the loop's own step passes it, so it is not taken for an
        // opening one.
        at += 4;
    }
    return true;
}

} // namespace qal
