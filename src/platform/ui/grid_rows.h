#pragma once

#include "platform/ui/grid_source.h"

#include <QColor>
#include <QStringList>

#include <deque>

namespace qal::ui {

/// How a row or a cell looks. What is left unset comes from the row, then from the grid.
struct CellStyle {
    CellStyle() = default;
    /// Most rows differ by their background alone, so a colour will do for a style.
    CellStyle(QColor back, QColor fore = {}, bool is_bold = false, int size = 0)
        : background(back), text(fore), bold(is_bold), points(size)
    {
    }

    QColor background;
    QColor text;
    bool bold = false;
    int points = 0;
};

/// The rows that a grid holds around its screen, with the screen's place among them and the current row.
class GridRows {
public:
    /// A held row. Its texts and styles stay empty until it first comes on the screen.
    struct Entry {
        GridItem item;
        QStringList texts = {};
        std::vector<CellStyle> styles = {};
    };

    /// Where the rows come from; never null.
    const GridSource& source() const { return *source_; }
    /// Changes the source; one of the `load` functions must follow.
    void set_source(std::shared_ptr<const GridSource> source) { source_ = std::move(source); }
    /// Sets how many rows fit on the screen.
    void set_page(int rows);

    /// Reads the beginning afresh and makes the first row current.
    void load_first();
    /// Reads the end afresh and makes the last row current.
    void load_last();
    /// Reads afresh around `anchor`; it becomes current or, when it has gone, the row that now follows its place.
    void load_around(const GridItem& anchor);

    /// Moves the screen, not the current row.
    void scroll_by(int rows);
    /// Moves the screen to the first or the last rows, not the current row.
    void scroll_to_end(bool last);
    /// Moves the current row and keeps it on the screen.
    void move_by(int rows);
    /// Makes the row on that line of the screen current.
    void select_line(int line);

    /// The current row, which may have been scrolled far away; nothing when there are no rows.
    const std::optional<GridItem>& current() const { return current_; }
    /// The line of the screen that shows the current row, or -1.
    int current_line() const;
    /// The row on that line of the screen, or null below the last one.
    Entry* on_line(int line);
    /// Every held row.
    std::deque<Entry>& entries() { return entries_; }

    /// How many rows fit on the screen.
    int page() const { return page_; }
    /// The rows above the screen; a stand-in figure when they have not all been seen.
    int above() const;
    /// The rows below the screen, likewise.
    int below() const;

private:
    int size() const { return static_cast<int>(entries_.size()); }
    int index_of_current() const;
    void clear(bool more_above, bool more_below);
    void fetch_above(int count);
    void fetch_below(int count);
    void show_from(int top);

    std::shared_ptr<const GridSource> source_ = std::make_shared<ListSource>(nullptr, 0, 0);
    std::deque<Entry> entries_;
    std::optional<GridItem> current_;
    int top_ = 0;
    int page_ = 1;
    bool more_above_ = false;
    bool more_below_ = false;
};

} // namespace qal::ui
