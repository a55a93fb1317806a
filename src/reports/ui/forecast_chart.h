#pragma once

#include <QWidget>

#include <array>

namespace qal {

/// The chart of one month of an account's forecast: a marker for each series and year, the past five years on the
/// left and the three forecast years on the right, each half scaled to its own largest value, with segments joining
/// the markers of successive years within a half. Markers move only when a half is placed, and segments only when
/// they are drawn, so a typed value shows after the next placing.
class ForecastChart : public QWidget {
public:
    static constexpr int past_years = 5;
    static constexpr int future_years = 3;
    static constexpr int series = 4;

    /// The values of one year of a half, by series.
    using YearValues = std::array<double, series>;

    ForecastChart();

    /// Names the years under their markers, the oldest past one first.
    void set_first_year(int year) { first_year_ = year; }

    /// Places the markers of the past half; a year without a book has its markers hidden.
    void place_past(const std::array<YearValues, past_years>& values, const std::array<bool, past_years>& shown);
    /// Places the markers of the forecast half, which always show.
    void place_future(const std::array<YearValues, future_years>& values);
    /// Joins the markers as they now stand.
    void draw_segments();

    /// Where the top of a marker stands, in the chart's own units: the zero line less the value's share of the
    /// height less 3, the largest value above 0 reaching the top line.
    static double marker_top(double value, double largest, double zero_line, double height);

    QSize sizeHint() const override { return {380, 230}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int years = past_years + future_years;
    struct Marker {
        double share = 0; ///< the value over its half's largest one
        bool shown = true;
    };

    double zero_line() const;
    double plot_height() const;
    double x_of(int year) const;

    int first_year_ = 0;
    std::array<std::array<Marker, series>, years> markers_{};
    std::array<std::array<double, series>, years> joined_{}; ///< the shares of the markers that the segments join
};

} // namespace qal
