/*
 * Draws a scrolling table from the rows that GridRows holds and turns scroll bar, resize and
 * navigation requests into changes of them. Such changes run through change_rows, which makes them
 * inside one reading of the source, fills in the texts and styles of the visible lines, then sets
 * the scroll bars and asks for a repaint. Changes of the current row take change_current, which
 * also closes the editor and calls the change handler. Painting uses only the prepared texts and
 * styles. The header's section positions place the cells, so its offset must follow the horizontal
 * scroll bar.
 */
#include "platform/ui/grid_view.h"

#include "platform/ui/application.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>

namespace qal::ui {

namespace {

constexpr int cell_padding = 3;

Qt::Alignment alignment(Align align)
{
    const Qt::Alignment across = align == Align::left    ? Qt::AlignLeft
                                 : align == Align::right ? Qt::AlignRight
                                                         : Qt::AlignHCenter;
    return across | Qt::AlignVCenter;
}

QFont styled(QFont font, const CellStyle& style)
{
    font.setBold(style.bold);
    if (style.points > 0)
        font.setPointSize(style.points);
    return font;
}

// An invalid colour or a size of 0 means unset and lets the lower style through. Bold has no unset
// state, so an upper style can add it but not take it away.
CellStyle overlaid(CellStyle under, const CellStyle& over)
{
    if (over.background.isValid())
        under.background = over.background;
    if (over.text.isValid())
        under.text = over.text;
    if (over.points > 0)
        under.points = over.points;
    under.bold = under.bold || over.bold;
    return under;
}

/// Row colours are settings, and some are too dark for black letters.
QColor legible_text(const CellStyle& style)
{
    // Compared with qGray, which weighs green most and blue least: pure red gives 87, so black
    // text on it turns white. Text of another colour is left as it is.
    constexpr int dark = 100;
    const bool lost = style.text == Qt::black && qGray(style.background.rgb()) < dark;
    return lost ? QColor(Qt::white) : style.text;
}

} // namespace

GridView::GridView(const QString& name, QWidget* parent)
    : QAbstractScrollArea(parent), header_model_(new QStandardItemModel(this)),
      header_(new QHeaderView(Qt::Horizontal, this))
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(40);

    header_->setModel(header_model_);
    header_->setSectionsClickable(true);
    header_->setMinimumSectionSize(12);
    header_->setFocusPolicy(Qt::NoFocus);
    connect(header_, &QHeaderView::sectionResized, this, [this] {
        update_scroll_bars();
        viewport()->update();
    });
    connect(header_, &QHeaderView::sectionClicked, this, [this](int column) {
        // The handler is copied, because it may replace the columns and with them the function
        // that is running.
        if (const auto handler = columns_[column].on_header)
            guarded(handler);
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { guarded([&] { follow_scroll_bar(value); }); });
    // update_scroll_bars does nothing while the slider is held, so the bar catches up on release.
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [this] { update_scroll_bars(); });
}

GridView::~GridView()
{
    // The editor loses the focus as it goes, which must not write into a half-destroyed grid.
    editing_ = false;
}

void GridView::refresh()
{
    // A copy is needed: load_around clears the current row before it sets the new one.
    if (const auto current = rows_.current())
        go_to_item(*current);
    else
        go_first();
}

void GridView::restyle()
{
    for (GridRows::Entry& entry : rows_.entries())
        entry.styles.clear();
    // The empty change still runs prepare_screen, which styles the visible lines again; the other
    // held rows get their styles when they come on the screen.
    change_rows([] {});
}

void GridView::go_first()
{
    change_current([&] { rows_.load_first(); });
}

void GridView::go_last()
{
    change_current([&] { rows_.load_last(); });
}

void GridView::move_by(int rows)
{
    change_current([&] { rows_.move_by(rows); });
}

void GridView::set_background(const QColor& colour)
{
    background_ = colour;
    restyle();
}

void GridView::hide_header()
{
    header_->hide();
    lay_out();
}

// Measures the rows on the screen only, so a longer text further down may still be cut. Painting
// takes two paddings from a cell; the third leaves some room to spare.
void GridView::fit_columns()
{
    for (int column = 0; column < std::ssize(columns_); ++column) {
        int width = header_->isHidden() ? 0 : header_->sectionSizeHint(column);
        for (int line = 0; line < rows_.page() && rows_.on_line(line); ++line) {
            const QFontMetrics metrics(styled(font(), style_on_line(line, column)));
            width = std::max(width, metrics.horizontalAdvance(texts_on_line(line).value(column)) + 3 * cell_padding);
        }
        header_->resizeSection(column, width);
    }
}

QStringList GridView::headers() const
{
    QStringList headers;
    for (const GridColumn& column : columns_)
        headers << column.header;
    return headers;
}

std::vector<QStringList> GridView::texts(int limit) const
{
    std::vector<QStringList> rows;
    // Reads from the start of the source and not from the held rows, so the result does not depend
    // on where the screen is.
    rows_.source().reading([&] {
        for (const GridItem& item : rows_.source().after(nullptr, limit))
            rows.push_back(texts_of(item));
    });
    return rows;
}

QStringList GridView::current_texts() const
{
    return rows_.current() ? texts_of(*rows_.current()) : QStringList();
}

QStringList GridView::texts_on_line(int line)
{
    const GridRows::Entry* entry = rows_.on_line(line);
    return entry ? entry->texts : QStringList();
}

CellStyle GridView::style_on_line(int line, int column)
{
    const GridRows::Entry* entry = rows_.on_line(line);
    return entry && column < std::ssize(entry->styles) ? entry->styles[column] : CellStyle();
}

QRect GridView::cell_rect(int line, int column) const
{
    return {header_->sectionViewportPosition(column), line * row_height(), header_->sectionSize(column), row_height()};
}

void GridView::reveal_column(int column)
{
    const int left = header_->sectionPosition(column);
    // The scroll value must lie between the one that shows the column's right edge and the one
    // that shows its left. For a column at 500, 100 wide, in a viewport of 400, that is 200 to
    // 500. A column wider than the viewport gives one value for both, its left edge.
    const int least = std::min(left, left + header_->sectionSize(column) - viewport()->width());
    horizontalScrollBar()->setValue(std::clamp(horizontalScrollBar()->value(), least, left));
}

QSize GridView::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return {std::min(header_->length(), 900) + verticalScrollBar()->sizeHint().width() + frame,
            9 * row_height() + frame};
}

void GridView::set_grid_columns(std::vector<GridColumn> columns)
{
    close_editor();
    const bool same_shape = columns.size() == columns_.size();
    // The former columns are kept until the end so that their declared widths can be compared with
    // the new ones.
    const std::vector<GridColumn> former = std::exchange(columns_, std::move(columns));
    header_model_->setColumnCount(static_cast<int>(columns_.size()));
    edit_column_ = -1;
    for (int index = 0; index < std::ssize(columns_); ++index) {
        const GridColumn& column = columns_[index];
        const QFont header_font = styled(font(), column.header_style);
        auto* item = new QStandardItem(column.header);
        item->setFont(header_font);
        item->setToolTip(column.header);
        if (column.header_style.text.isValid())
            item->setForeground(column.header_style.text);
        header_model_->setHorizontalHeaderItem(index, item);
        // A width that the user has dragged outlives a change of the columns' contents.
        if (!same_shape || former[index].width != column.width) {
            const int caption = QFontMetrics(header_font).horizontalAdvance(column.header) + 4 * cell_padding;
            header_->resizeSection(index, std::max(column.width, caption));
        }
        // The first column that can be edited becomes the edit column; -1 remains when there is
        // none.
        if (edit_column_ < 0 && column.edit)
            edit_column_ = index;
    }
    // Held texts came from the former columns. They must be emptied before restyle, which fills
    // texts and styles for the screen in one pass.
    for (GridRows::Entry& entry : rows_.entries())
        entry.texts.clear();
    restyle();
    lay_out();
    updateGeometry();
}

void GridView::set_source(std::shared_ptr<const GridSource> source, std::optional<GridItem> anchor)
{
    // The source goes in first, so that the load below runs inside a reading of the new one. The
    // old entries stay until load_around has looked for the anchor's line among them, so a row
    // with the same id keeps its place on the screen.
    rows_.set_source(std::move(source));
    if (anchor)
        go_to_item(*anchor);
    else
        go_first();
}

void GridView::go_to_item(const GridItem& item)
{
    change_current([&] { rows_.load_around(item); });
}

void GridView::change_rows(const std::function<void()>& change)
{
    // The column functions run inside the same reading as the fetch. The scroll bars come
    // afterwards, since their figures depend on the rows then held.
    rows_.source().reading([&] {
        change();
        prepare_screen();
    });
    update_scroll_bars();
    viewport()->update();
}

void GridView::change_current(const std::function<void()>& change)
{
    close_editor();
    change_rows(change);
    // Called last, when the new rows are ready to show, and even if the same row is current again.
    // The copy lets the handler replace itself.
    if (const auto handler = on_change_)
        handler();
}

void GridView::prepare_screen()
{
    // One line more than a page: the row that the lower edge cuts.
    for (int line = 0; line <= rows_.page(); ++line) {
        GridRows::Entry* entry = rows_.on_line(line);
        if (!entry)
            break;
        if (entry->texts.isEmpty())
            entry->texts = texts_of(entry->item);
        if (entry->styles.empty())
            entry->styles = styles_of(entry->item);
    }
}

QStringList GridView::texts_of(const GridItem& item) const
{
    QStringList texts;
    for (const GridColumn& column : columns_)
        texts << column.text(item.row.get());
    return texts;
}

std::vector<CellStyle> GridView::styles_of(const GridItem& item) const
{
    const void* row = item.row.get();
    // Three layers: the grid's background with black text, then the row's style, then the
    // column's. A row colour thus shows in each cell whose column sets none.
    const CellStyle whole = overlaid({background_, Qt::black}, row_style_ ? row_style_(row) : CellStyle());
    std::vector<CellStyle> styles;
    for (const GridColumn& column : columns_)
        styles.push_back(column.style ? overlaid(whole, column.style(row)) : whole);
    return styles;
}

void GridView::resizeEvent(QResizeEvent*)
{
    guarded([&] { lay_out(); });
}

void GridView::lay_out()
{
    const int height = header_->isHidden() ? 0 : row_height() + 2;
    // New margins resize the viewport, which can lead back here through resizeEvent; the test
    // stops the second round from setting them again.
    if (viewportMargins().top() != height)
        setViewportMargins(0, height, 0, 0);
    // Read after the margins are set, because they move the viewport. The header fills the strip
    // left free above it.
    const QRect area = viewport()->geometry();
    header_->setGeometry(area.left(), area.top() - height, area.width(), height);
    // Whole rows only, but at least one: 205 pixels at 20 a row make a page of 10. The current row
    // stays the same, so change_rows is enough and no handler is called.
    if (const int page = std::max(area.height() / row_height(), 1); page != rows_.page())
        change_rows([&] { rows_.set_page(page); });
    update_scroll_bars();
}

void GridView::update_scroll_bars()
{
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(header_->length() - viewport()->width(), 0));

    // The thumb of a table is only a guess, so it must not be put right under the hand that drags it.
    QScrollBar* bar = verticalScrollBar();
    if (bar->isSliderDown())
        return;
    // Without this, setting the value would reach follow_scroll_bar and scroll the rows again.
    const QSignalBlocker quiet(bar);
    // With unseen rows on both sides the range is 0 to 2000 and the value 1000. A scroll by 3
    // gives 1003, moves the rows by 3, and the bar returns to 1000.
    scroll_value_ = rows_.above();
    bar->setPageStep(rows_.page());
    bar->setRange(0, scroll_value_ + rows_.below());
    bar->setValue(scroll_value_);
}

void GridView::follow_scroll_bar(int value)
{
    // The bar's value is no row number; only its distance from the last value counts. Storing the
    // new value at once keeps the steps of a drag right while update_scroll_bars leaves the bar
    // alone.
    const int distance = value - std::exchange(scroll_value_, value);
    close_editor();
    change_rows([&] {
        // A jump to either end of the bar means the real end of the data, which may lie far beyond
        // the rows that the bar stands for. A step of one just scrolls.
        if (std::abs(distance) > 1 && (value == 0 || value == verticalScrollBar()->maximum()))
            rows_.scroll_to_end(value != 0);
        else
            rows_.scroll_by(distance);
    });
}

void GridView::scrollContentsBy(int, int)
{
    // The offset comes first, because cell_rect takes its horizontal positions from the header.
    header_->setOffset(horizontalScrollBar()->value());
    if (editing_)
        editor_->setGeometry(cell_rect(current_line(), edit_column_));
    viewport()->update();
}

int GridView::row_height() const
{
    // All rows share this height, which cell_rect and the page size rely on. A style with a larger
    // font does not raise it.
    return fontMetrics().height() + 4;
}

void GridView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), background_);
    for (int line = 0; line <= rows_.page(); ++line)
        if (const GridRows::Entry* entry = rows_.on_line(line))
            paint_line(painter, line, *entry);

    const int line = current_line();
    if (line < 0)
        return;
    // A frame, not a fill: the row's own colour carries meaning.
    const int width = std::min(header_->length() - header_->offset(), viewport()->width());
    painter.setPen(
        QPen(hasFocus() ? QColor(0, 0, 160) : QColor(90, 90, 90), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen is two pixels wide, so the rectangle is set in by one to keep the frame inside the
    // row.
    painter.drawRect(QRect(1, line * row_height() + 1, width - 2, row_height() - 2));
    if (edit_column_ >= 0 && hasFocus())
        painter.fillRect(cell_rect(line, edit_column_), QColor(0, 0, 160, 45));
}

void GridView::paint_line(QPainter& painter, int line, const GridRows::Entry& entry)
{
    // An entry that has not been prepared has empty lists, and this keeps the loop from reaching
    // into them.
    const int prepared = static_cast<int>(std::min<qsizetype>(entry.texts.size(), std::ssize(entry.styles)));
    for (int column = 0; column < prepared; ++column) {
        const QRect cell = cell_rect(line, column);
        if (!cell.intersects(viewport()->rect()))
            continue;
        const CellStyle& style = entry.styles[column];
        painter.fillRect(cell, style.background);
        painter.setPen(QColor(0, 0, 0, 50));
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        painter.drawLine(cell.topRight(), cell.bottomRight());

        // Tested after the fill and the lines, so that an empty cell still shows its colour and
        // borders.
        if (entry.texts[column].isEmpty())
            continue;
        const QRect inside = cell.adjusted(cell_padding, 0, -cell_padding, 0);
        painter.setFont(styled(font(), style));
        painter.setPen(isEnabled() ? legible_text(style) : QColor(Qt::darkGray));
        // The dots show that something is missing: an amount cut without them would read as another amount.
        const Align align = columns_[column].align;
        // Spaces at the ends would push right-aligned or centred text out of line. In left-aligned
        // text they are kept, so an indent survives.
        const QString text = align == Align::left ? entry.texts[column] : entry.texts[column].trimmed();
        // The metrics come from the painter after its font was set, so bold or larger text is
        // measured as it is drawn.
        painter.drawText(inside, static_cast<int>(alignment(align)) | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(text, Qt::ElideRight, inside.width() + 1));
    }
}

} // namespace qal::ui
