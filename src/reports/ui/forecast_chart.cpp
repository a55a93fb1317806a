/*
 * Draws the forecast chart from stored shares, not from the values themselves. Placing a half
 * divides its values by the largest one and stores the results as markers; draw_segments() then
 * copies the shares into joined_, so it has to follow the placing for the lines to meet the
 * markers. Both request a repaint, and paintEvent() turns shares into pixels from the current
 * size, so resizing needs no new placing.
 */
#include "reports/ui/forecast_chart.h"

#include <QPainter>

#include <algorithm>

namespace qal {

namespace {

constexpr int marker_size = 7;
constexpr int top_margin = 14;
// Holds the years and the legend: the legend starts 25 below the zero line and is 18 high, which
// leaves 1 for the frame.
constexpr int bottom_margin = 44;
constexpr int side_margin = 16;

const std::array<QColor, ForecastChart::series> series_colours = {QColor(0, 0, 200), QColor(200, 0, 0),
                                                                  QColor(0, 140, 0), QColor(200, 120, 0)};
const std::array<const char*, ForecastChart::series> legend = {"obroty WN", "obroty MA", "saldo WN", "saldo MA"};

/// The largest value above 0, or 1 when none is.
template <size_t Years>
double largest_of(const std::array<ForecastChart::YearValues, Years>& values)
{
    double largest = 0;
    for (const auto& year : values)
        for (const double value : year)
            largest = std::max(largest, value);
    // The result is used as a divisor, so it must not be 0. Values below 0 do not count towards it
    // and may give shares under -1.
    return largest > 0 ? largest : 1;
}

} // namespace

ForecastChart::ForecastChart()
{
    setObjectName("wykres");
    setMinimumSize(300, 190);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

double ForecastChart::marker_top(double value, double largest, double zero_line, double height)
{
    // With the zero line at 186 and a height of 172, a share of 1 gives 11 and a share of 0 gives
    // 183. Taking off 3 roughly centres the 7 high marker on its value.
    return zero_line - value * height / largest - 3;
}

namespace {

/// A marker of a value below 0 stays just under the zero line, clear of the years and the legend.
double clipped(double top, double zero_line)
{
    // Positions grow downwards, so min() limits how low a marker can go. With the zero line at
    // 186, a share of -0.5 would stand at 269 and is held at 188.
    return std::min(top, zero_line + 2);
}

} // namespace

void ForecastChart::place_past(const std::array<YearValues, past_years>& values,
                               const std::array<bool, past_years>& shown)
{
    const double largest = largest_of(values);
    for (int year = 0; year < past_years; ++year)
        for (int s = 0; s < series; ++s)
            markers_[size_t(year)][size_t(s)] = {values[size_t(year)][size_t(s)] / largest, shown[size_t(year)]};
    update();
}

void ForecastChart::place_future(const std::array<YearValues, future_years>& values)
{
    const double largest = largest_of(values);
    for (int year = 0; year < future_years; ++year)
        for (int s = 0; s < series; ++s)
            markers_[size_t(past_years + year)][size_t(s)] = {values[size_t(year)][size_t(s)] / largest, true};
    update();
}

void ForecastChart::draw_segments()
{
    for (int year = 0; year < years; ++year)
        for (int s = 0; s < series; ++s)
            joined_[size_t(year)][size_t(s)] = markers_[size_t(year)][size_t(s)].share;
    update();
}

double ForecastChart::zero_line() const
{
    return height() - bottom_margin;
}

double ForecastChart::plot_height() const
{
    return zero_line() - top_margin;
}

double ForecastChart::x_of(int year) const
{
    // The forecast half stands a little apart from the past one.
    const double step = (width() - 2.0 * side_margin - marker_size) / (years + 0.5);
    return side_margin + step * (year + (year >= past_years ? 0.5 : 0));
}

void ForecastChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setClipRect(rect().adjusted(1, 1, -1, -1));

    const double zero = zero_line();
    const double height = plot_height();
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(side_margin / 2.0, zero), QPointF(width() - side_margin / 2.0, zero));
    painter.setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
    painter.drawLine(QPointF(side_margin / 2.0, top_margin), QPointF(width() - side_margin / 2.0, top_margin));
    // Halfway between the right edge of the last past marker and the left edge of the first
    // forecast one, about 210 at a width of 380.
    const double divider = (x_of(past_years - 1) + x_of(past_years) + marker_size) / 2;
    painter.drawLine(QPointF(divider, top_margin), QPointF(divider, zero));

    painter.setRenderHint(QPainter::Antialiasing);
    for (int s = 0; s < series; ++s) {
        const QColor colour = series_colours[size_t(s)];
        painter.setPen(QPen(colour, 1.5));
        for (int year = 0; year + 1 < years; ++year) {
            if (year == past_years - 1)
                continue; // the last past year and the first forecast one are not joined
            // The shares are already divided by the largest value, so marker_top() gets 1 as the
            // largest.
            const QPointF from(x_of(year),
                               clipped(marker_top(joined_[size_t(year)][size_t(s)], 1, zero, height), zero));
            const QPointF to(x_of(year + 1),
                             clipped(marker_top(joined_[size_t(year + 1)][size_t(s)], 1, zero, height), zero));
            painter.drawLine(from, to);
        }
        // Markers are painted after the segments of their series so that they lie on top of them.
        for (int year = 0; year < years; ++year) {
            const Marker& marker = markers_[size_t(year)][size_t(s)];
            if (marker.shown)
                painter.fillRect(QRectF(x_of(year), clipped(marker_top(marker.share, 1, zero, height), zero),
                                        marker_size, marker_size),
                                 colour);
        }
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    // No years are written until set_first_year() has given a year above 0.
    if (first_year_ > 0)
        for (int year = 0; year < years; ++year)
            painter.drawText(QRectF(x_of(year) - 20, zero + 10, 40 + marker_size, 14), Qt::AlignCenter,
                             QString::number(first_year_ + year));
    const int legend_top = int(zero) + 25;
    const int legend_step = (width() - 2 * side_margin) / series;
    for (int s = 0; s < series; ++s) {
        const int x = side_margin + s * legend_step;
        painter.fillRect(QRect(x, legend_top + 4, 10, 10), series_colours[size_t(s)]);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x + 14, legend_top, legend_step - 16, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         legend[size_t(s)]);
    }
}

} // namespace qal
