#include "platform/print/typeface.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>

namespace qal::print {
namespace {

/// A text measured to fit a width must still fit after the rounding of a few multiplications.
constexpr double tolerance = 1e-6;

QFont make_font(int units, bool bold)
{
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(units);
    font.setBold(bold);
    // Without hinting and kerning a text is as wide as its characters together, whatever the size.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setKerning(false);
    return font;
}

/// Character widths at size 1 and glyphs. Asking Qt for every cell of a long journal would take most of the
/// printing time, and so would its laying out of each cell's text.
class Advances {
public:
    explicit Advances(bool bold) : bold_(bold)
    {
        const QFontMetricsF metrics(make_font(em, bold));
        const QRawFont glyph_font = QRawFont::fromFont(make_font(em, bold));
        for (char16_t code = ' '; code < latin_.size(); ++code) {
            latin_[code] = metrics.horizontalAdvance(QChar(code)) / em;
            const QList<quint32> found = glyph_font.glyphIndexesForString(QString(QChar(code)));
            glyphs_[code] = found.size() == 1 ? found.front() : 0;
        }
    }

    double of(QChar character) const
    {
        if (character.unicode() < latin_.size())
            return latin_[character.unicode()];
        return QFontMetricsF(make_font(em, bold_)).horizontalAdvance(character) / em;
    }

    /// How many characters are asked about.
    static constexpr char16_t size() { return known; }

    /// 0 for a character that the font lacks, or that it is not asked about.
    quint32 glyph(QChar character) const
    {
        return character.unicode() < glyphs_.size() ? glyphs_[character.unicode()] : 0;
    }

private:
    static constexpr int em = 2048;

    bool bold_;
    static constexpr char16_t known = 0x180;

    std::array<double, known> latin_{};
    std::array<quint32, known> glyphs_{};
};

const Advances& advances(bool bold)
{
    static const Advances regular(false);
    static const Advances heavy(true);
    return bold ? heavy : regular;
}

} // namespace

Typeface::Typeface(double size, bool bold)
    : size_(std::max(1.0, std::floor(size * units_per_point)) / units_per_point), bold_(bold),
      font_(make_font(qRound(size_ * units_per_point), bold))
{
}

double Typeface::advance(QChar character) const
{
    return advances(bold_).of(character) * size_;
}

const QRawFont& Typeface::glyph_font() const
{
    if (!glyph_font_.isValid())
        glyph_font_ = QRawFont::fromFont(font_);
    return glyph_font_;
}

double Typeface::drawn_advance(quint32 glyph) const
{
    if (drawn_advances_.empty()) {
        const Advances& table = advances(bold_);
        QList<quint32> known;
        for (char16_t code = ' '; code < table.size(); ++code)
            known << table.glyph(QChar(code));
        const QList<QPointF> each = glyph_font().advancesForGlyphIndexes(known);
        drawn_advances_.assign(*std::ranges::max_element(known) + 1, 0);
        for (qsizetype index = 0; index < known.size() && index < each.size(); ++index)
            drawn_advances_[known[index]] = each[index].x();
    }
    return glyph < drawn_advances_.size() ? drawn_advances_[glyph] : 0;
}

bool Typeface::place(QStringView line, QPointF origin, QList<quint32>& glyphs, QList<QPointF>& positions) const
{
    // Where a painter would lay the text out itself: from a start on its grid of 1/64, by the font's own advances.
    const auto on_grid = [](double value) { return std::round(value * 64) / 64; };
    origin = {on_grid(origin.x()), on_grid(origin.y())};
    const Advances& table = advances(bold_);
    const qsizetype start = glyphs.size();
    for (const QChar character : line) {
        const quint32 glyph = table.glyph(character);
        if (glyph == 0) {
            glyphs.resize(start);
            positions.resize(start);
            return false;
        }
        glyphs << glyph;
        positions << origin;
        origin.rx() += drawn_advance(glyph);
    }
    return true;
}

double Typeface::width(QStringView text) const
{
    double widest = 0;
    double line = 0;
    for (const QChar character : text) {
        line = character == '\n' ? 0 : line + advance(character);
        widest = std::max(widest, line);
    }
    return widest;
}

double Typeface::word_width(const QString& text) const
{
    return width(QString(text).replace(' ', '\n'));
}

QStringList Typeface::wrap(const QString& text, double room) const
{
    if (!text.contains('\n') && width(text) <= room + tolerance)
        return {text};

    QStringList lines;
    for (const QStringView line : QStringView(text).split('\n'))
        wrap_line(line, room, lines);
    return lines;
}

void Typeface::wrap_line(QStringView line, double room, QStringList& lines) const
{
    do {
        qsizetype end = 0;
        qsizetype last_blank = 0;
        for (double used = 0; end < line.size(); ++end) {
            if (line[end] == ' ')
                last_blank = end;
            used += advance(line[end]);
            if (used > room + tolerance && end > 0)
                break;
        }
        if (end < line.size() && last_blank > 0)
            end = last_blank;
        lines << line.first(end).toString();
        line = line.sliced(end).trimmed();
    } while (!line.isEmpty());
}

} // namespace qal::print
