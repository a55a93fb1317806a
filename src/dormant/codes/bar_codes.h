#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace qal {

/// The EAN check digit of 7 or 12 digits; "!" for any other length.
QString k_sum(const QString& digits);
/// Whether the last of 8 or 13 digits is the check digit of the others; false for any other length.
bool check_ean(const QString& code);

/// A bar pattern, one character a module, "1" dark, and the whole code that it shows.
struct BarPattern {
    QString modules;
    QString code; ///< with its check digit; it is what the family keeps as `glob_bar`
};

/// The EAN-8 symbol of 7 digits, which get their check digit, or of 8, taken as they are; nothing for another length.
std::optional<BarPattern> gen_ean8(const QString& digits);
/// The same for EAN-13, of 12 or 13 digits.
std::optional<BarPattern> gen_ean13(const QString& digits);

/// Where a picture of a pattern puts its bars: black rectangles on a white ground.
struct BarDrawing {
    QSize size;
    std::vector<QRect> bars;
};

/// Lays out the picture of a pattern: `module` pixels a module (at least 1), bars 50 pixels tall times `factor` and the
/// guards 55 times (a factor below 1 is drawn as 0.5). A pattern shorter than 90 modules is drawn as EAN-8.
BarDrawing ean_drawing(const QString& pattern, int module, double factor);

} // namespace qal
