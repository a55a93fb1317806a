#pragma once

#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QStringList>

#include <vector>

namespace qal::print {

/// The printouts' font in one size and weight. Sizes and widths are in points, the same on every device.
class Typeface {
public:
    /// Fonts come in whole units only, so painting is done in units this many to the point.
    static constexpr double units_per_point = 20;

    explicit Typeface(double size, bool bold = false);

    double size() const { return size_; }
    /// From one line of text to the next.
    double line_height() const { return size_ * 1.2; }
    /// From the top of a line to its baseline.
    double ascent() const { return size_ * 0.93; }
    /// The font for a painter that is scaled to `units_per_point`.
    const QFont& font() const { return font_; }

    /// The width of the text's longest line.
    double width(QStringView text) const;
    /// The width of the text's longest word.
    double word_width(const QString& text) const;
    /// The text in lines no wider than `room`, broken at blanks, and within a word only when it is too long.
    QStringList wrap(const QString& text, double room) const;

    /// The font's own glyphs, which a painter draws without laying the text out again.
    const QRawFont& glyph_font() const;
    /// Appends the glyphs of one line, the first at `origin` on the baseline, in the painter's units, where the
    /// painter would have put them. False, with nothing appended, when the font lacks one of them and the text must
    /// be laid out with a substitute.
    bool place(QStringView line, QPointF origin, QList<quint32>& glyphs, QList<QPointF>& positions) const;

private:
    double advance(QChar character) const;
    /// In the painter's units, as the font gives it at its size.
    double drawn_advance(quint32 glyph) const;
    void wrap_line(QStringView line, double room, QStringList& lines) const;

    double size_;
    bool bold_;
    QFont font_;
    mutable QRawFont glyph_font_;                ///< made when first drawn, as a counting pass draws nothing
    mutable std::vector<double> drawn_advances_; ///< by glyph
};

/// The regular and the bold face of one size.
struct Typefaces {
    explicit Typefaces(double size) : regular(size), bold(size, true) {}
    const Typeface& pick(bool is_bold) const { return is_bold ? bold : regular; }

    Typeface regular;
    Typeface bold;
};

} // namespace qal::print
