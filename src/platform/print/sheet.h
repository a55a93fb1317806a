#pragma once

#include "platform/print/report.h"
#include "platform/print/typeface.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace qal::print {

/// The page being filled from the top down, in points. It draws its own header and footer.
class Sheet {
public:
    /// Gives the painter for the page of that number, or null for a page that is only counted.
    using PageSource = std::function<QPainter*(int page)>;

    /// Begins the first page. `page_count` is what the footer says.
    Sheet(const Report& report, QSizeF size, int page_count, PageSource source);

    /// The number of the current page, from 1.
    int page() const { return page_; }
    double width() const { return size_.width(); }
    /// Where the next thing goes.
    double top() const { return top_; }
    /// The height left above the footer.
    double room() const;
    /// Whether anything drawn now would be seen.
    bool painting() const { return painter_ != nullptr; }

    /// Moves down.
    void advance(double height) { top_ += height; }
    /// Begins the next page, unless the current one is still empty.
    void new_page();
    /// Begins the next page unless this height is left.
    void need(double height);

    /// Draws lines of text from the top of the box down.
    void text(const QRectF& box, const QStringList& lines, const Typeface& face, Align align);
    /// Draws a thin frame, filled when the colour is valid.
    void frame(const QRectF& box, const QColor& fill = {});
    /// Draws a horizontal line.
    void rule(double left, double right, double y, Qt::PenStyle style = Qt::SolidLine);
    /// Draws what the page still holds back; the last page is not whole before this.
    void finish();

private:
    /// Glyphs of one typeface that follow each other on the page.
    struct GlyphRun {
        const Typeface* face;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    /// The frames of one fill on the page.
    struct Frames {
        QColor fill;
        std::vector<QRectF> boxes;
    };
    /// A line with a character that the typeface lacks.
    struct Substituted {
        const Typeface* face;
        QPointF origin;
        QString line;
    };

    void begin_page();
    void draw_header();
    void draw_footer();
    void write_across(const QString& text, const Typeface& face, Align align);

    const Report& report_;
    QSizeF size_;
    int page_count_;
    PageSource source_;
    Typefaces small_{7};
    Typefaces normal_{9};
    Typeface title_{13, true};
    // A PDF page costs most in its content, which the writer compresses; each text or frame drawn alone also sets
    // the whole state of the painter. So a page's frames are drawn together, then its texts, one run for each stretch
    // of one typeface.
    std::vector<Frames> frames_;
    std::vector<GlyphRun> runs_;
    std::vector<Substituted> substituted_;
    QPainter* painter_ = nullptr;
    int page_ = 0;
    double top_ = 0;
    double body_top_ = 0;
};

} // namespace qal::print
