/*
 * Fills pages from the top down and asks the page source for a painter as each begins. Positions
 * come in points and are scaled to the typeface's units when drawn. Texts and frames are collected
 * until the page is finished, while rules are drawn at once. With a null painter nothing is drawn
 * or collected, yet the position still moves, so counting and painting break pages alike.
 */
#include "platform/print/sheet.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qal::print {
namespace {

constexpr double scale = Typeface::units_per_point;
constexpr double footer_height = 16;
constexpr double line_thickness = 0.4;

// In a box from 50 to 150, a text 40 wide starts at 80 when centred and at 110 when set right.
double left_edge(const QRectF& box, double text_width, Align align)
{
    switch (align) {
    case Align::centre:
        return box.left() + (box.width() - text_width) / 2;
    case Align::right:
        return box.right() - text_width;
    case Align::left:
        break;
    }
    return box.left();
}

QPen line_pen(Qt::PenStyle style)
{
    return {QColor(90, 90, 90), line_thickness * scale, style};
}

} // namespace

Sheet::Sheet(const Report& report, QSizeF size, int page_count, PageSource source)
    : report_(report), size_(size), page_count_(page_count), source_(std::move(source))
{
    // The source is therefore asked for page 1 during construction.
    begin_page();
}

double Sheet::room() const
{
    return size_.height() - footer_height - top_;
}

void Sheet::new_page()
{
    // Still at the body's top means that nothing was placed, so repeated calls do not leave blank
    // pages.
    if (top_ > body_top_)
        begin_page();
}

void Sheet::need(double height)
{
    // Something taller than a whole page starts on a fresh one and runs past its end; callers
    // split what may grow that long.
    if (room() < height)
        new_page();
}

void Sheet::text(const QRectF& box, const QStringList& lines, const Typeface& face, Align align)
{
    // The position is not moved here, for counted or painted pages; the caller advances.
    if (!painter_)
        return;
    // Texts keep their order, which is the order of reading.
    if (runs_.empty() || runs_.back().face != &face)
        runs_.push_back({&face, {}, {}});
    GlyphRun* run = &runs_.back();
    double baseline = box.top() + face.ascent();
    for (const QString& line : lines) {
        const QPointF origin = QPointF(left_edge(box, face.width(line), align), baseline) * scale;
        // A line that cannot be placed as glyphs is kept as text, for Qt to draw with substitutes.
        if (!face.place(line, origin, run->glyphs, run->positions))
            substituted_.push_back({&face, origin, line});
        baseline += face.line_height();
    }
}

void Sheet::frame(const QRectF& box, const QColor& fill)
{
    if (!painter_)
        return;
    // An invalid colour, for no fill, forms a group like any other.
    auto frames = std::ranges::find(frames_, fill, &Frames::fill);
    if (frames == frames_.end())
        frames = frames_.insert(frames_.end(), {fill, {}});
    // On whole units, like the glyphs; neighbours still share their edges.
    const auto unit = [](QPointF point) { return QPointF(std::round(point.x()), std::round(point.y())); };
    frames->boxes.emplace_back(unit(box.topLeft() * scale), unit(box.bottomRight() * scale));
}

void Sheet::rule(double left, double right, double y, Qt::PenStyle style)
{
    if (!painter_)
        return;
    // Drawn ahead of the collected frames and texts, so a filled frame in the same place covers
    // it.
    painter_->setPen(line_pen(style));
    painter_->drawLine(QPointF(left, y) * scale, QPointF(right, y) * scale);
}

// Frames go before texts, or their fills would hide them. Each list is emptied as it is drawn, so
// a second call adds nothing and the next page starts afresh.
void Sheet::finish()
{
    if (!painter_)
        return;
    painter_->setPen(line_pen(Qt::SolidLine));
    for (const Frames& frames : std::exchange(frames_, {})) {
        // A default brush paints nothing, which leaves just the outline.
        painter_->setBrush(frames.fill.isValid() ? QBrush(frames.fill) : QBrush());
        painter_->drawRects(frames.boxes.data(), static_cast<int>(frames.boxes.size()));
    }
    painter_->setPen(Qt::black);
    for (GlyphRun& run : std::exchange(runs_, {})) {
        QGlyphRun glyphs;
        glyphs.setRawFont(run.face->glyph_font());
        glyphs.setGlyphIndexes(run.glyphs);
        glyphs.setPositions(run.positions);
        painter_->drawGlyphRun({}, glyphs);
    }
    for (const Substituted& text : std::exchange(substituted_, {})) {
        painter_->setFont(text.face->font());
        painter_->drawText(text.origin, text.line);
    }
}

void Sheet::begin_page()
{
    // Must run before the source is asked, as what was collected belongs to the page that the
    // source may now leave.
    finish();
    painter_ = source_(++page_);
    top_ = 0;
    draw_header();
    draw_footer();
    // Taken after the header, whose height varies with its wrapped lines; the footer does not move
    // the position.
    body_top_ = top_;
}

void Sheet::draw_header()
{
    bool first = true;
    for (const QString& line : report_.letterhead.company) {
        // Blank lines do not use up the flag, so the first line that is printed gets the bold
        // face.
        if (!line.trimmed().isEmpty())
            write_across(line.trimmed(), normal_.pick(std::exchange(first, false)), Align::left);
    }
    advance(3);
    rule(0, width(), top_);
    advance(7);

    if (!report_.title.isEmpty())
        write_across(report_.title, title_, Align::centre);
    advance(1);
    for (const QString& line : report_.subtitles) {
        if (!line.isEmpty())
            write_across(line, normal_.regular, Align::centre);
    }
    advance(7);
}

void Sheet::draw_footer()
{
    const Letterhead& head = report_.letterhead;
    QStringList origin{head.program};
    if (!head.printed_at.is_empty())
        origin << "wydrukowano " + head.printed_at.text();
    origin << head.printed_by.trimmed();
    // Without this an unknown user or program would leave a stray comma in the joined line.
    origin.removeAll(QString());

    const double height = small_.regular.line_height();
    const QRectF box(0, size_.height() - height, width(), height);
    rule(0, width(), box.top() - 2);
    // Both texts share one box, one at each end.
    text(box, {origin.join(", ")}, small_.regular, Align::left);
    text(box, {QString("Strona %1 z %2").arg(page_).arg(page_count_)}, small_.bold, Align::right);
}

void Sheet::write_across(const QString& line, const Typeface& face, Align align)
{
    const QStringList lines = face.wrap(line, width());
    text({0, top_, width(), 0}, lines, face, align);
    advance(lines.size() * face.line_height());
}

} // namespace qal::print
