/*
 * Keeps a window of rows fetched from a source, the screen's place in it and the current row. The
 * load functions empty the window and fill it anew; scrolling goes through show_from, which
 * fetches what is lacking near the screen and drops what lies far off. The current row is held as
 * an item of its own, not as a position, so it outlives the trimming of its entry.
 */
#include "platform/ui/grid_rows.h"

#include <algorithm>

namespace qal::ui {

namespace {

/// What the scroll bar takes for the number of rows that have not been fetched on one side.
constexpr int unseen_rows = 1000;

} // namespace

void GridRows::set_page(int rows)
{
    // Asked before the page changes: a current row that was visible is brought back by move_by(0),
    // while one that was scrolled out of sight stays there.
    const bool follow = current_line() >= 0;
    page_ = std::max(rows, 1);
    show_from(top_);
    if (follow)
        move_by(0);
}

void GridRows::load_first()
{
    clear(false, true);
    show_from(0);
    select_line(0);
}

void GridRows::load_last()
{
    clear(true, false);
    fetch_above(page_ + source_->reach());
    show_from(size());
    if (!entries_.empty())
        current_ = entries_.back().item;
}

void GridRows::load_around(const GridItem& anchor)
{
    // The row stays on its line of the screen; one that comes from afar is shown with some of what precedes it.
    const auto same = [&](const Entry& entry) { return entry.item.id == anchor.id; };
    // A row that is not held gives size() - top_, which the next test turns down.
    int line = static_cast<int>(std::ranges::find_if(entries_, same) - entries_.begin()) - top_;
    if (line < 0 || line >= std::min(page_, size() - top_))
        line = page_ / 3;

    std::optional<GridItem> row = source_->reread(anchor);
    if (!row) {
        const auto previous = source_->before(&anchor, 1);
        // Asked from the preceding row, because asking from the anchor would pass over a row that
        // still stands at the anchor's own place.
        const auto next = source_->after(previous.empty() ? nullptr : &previous.front(), 1);
        if (next.empty())
            return load_last();
        row = next.front();
    }
    clear(true, true);
    entries_.push_back({*row});
    current_ = row;
    show_from(-line);
}

void GridRows::scroll_by(int rows)
{
    show_from(top_ + rows);
}

void GridRows::scroll_to_end(bool last)
{
    const auto kept = current_;
    if (last)
        load_last();
    else
        load_first();
    if (kept && current_)
        current_ = kept;
}

void GridRows::move_by(int rows)
{
    if (current_ && index_of_current() < 0)
        load_around(GridItem(*current_));
    if (!current_)
        return;
    if (current_line() < 0) {
        const int index = index_of_current();
        show_from(index < top_ ? index : index - page_ + 1);
    }

    const int line = current_line() + rows;
    const int last_line = std::min(page_, size() - top_) - 1;
    if (line < 0)
        scroll_by(line);
    else if (line > last_line)
        scroll_by(line - last_line);
    select_line(std::clamp(line, 0, last_line));
}

void GridRows::select_line(int line)
{
    if (const Entry* entry = on_line(line))
        current_ = entry->item;
}

int GridRows::current_line() const
{
    for (int line = 0; current_ && line < page_ && top_ + line < size(); ++line)
        if (entries_[top_ + line].item.id == current_->id)
            return line;
    return -1;
}

GridRows::Entry* GridRows::on_line(int line)
{
    return line >= 0 && top_ + line < size() ? &entries_[top_ + line] : nullptr;
}

int GridRows::above() const
{
    return more_above_ ? unseen_rows : top_;
}

int GridRows::below() const
{
    return more_below_ ? unseen_rows : std::max(size() - top_ - page_, 0);
}

int GridRows::index_of_current() const
{
    const auto found = std::ranges::find(entries_, current_->id, [](const Entry& entry) { return entry.item.id; });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

void GridRows::clear(bool more_above, bool more_below)
{
    entries_.clear();
    current_.reset();
    top_ = 0;
    more_above_ = more_above;
    more_below_ = more_below;
}

void GridRows::fetch_above(int count)
{
    auto items = source_->before(entries_.empty() ? nullptr : &entries_.front().item, count);
    // A full batch leaves open whether more rows exist; if it was exactly the rest, the next fetch
    // returns nothing and settles it.
    more_above_ = std::ssize(items) == count;
    top_ += static_cast<int>(items.size());
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        entries_.push_front({std::move(*item)});
}

void GridRows::fetch_below(int count)
{
    auto items = source_->after(entries_.empty() ? nullptr : &entries_.back().item, count);
    more_below_ = std::ssize(items) == count;
    for (GridItem& item : items)
        entries_.push_back({std::move(item)});
}

void GridRows::show_from(int top)
{
    const int reach = source_->reach();
    top_ = top;
    if (more_below_ && size() - top_ <= page_)
        fetch_below(top_ + page_ - size() + reach);
    top_ = std::min(top_, size() - page_);
    if (more_above_ && top_ <= 0)
        fetch_above(reach - top_);
    top_ = std::max(top_, 0);
    // When fewer rows lay above than a negative top asked for, raising the top to 0 has moved the
    // screen down, and its lower part may now lack rows.
    if (more_below_ && size() - top_ <= page_)
        fetch_below(top_ + page_ - size() + reach);

    // A ListSource has a reach above its size, so its rows never exceed this limit.
    const int limit = 3 * reach;
    if (top_ > limit) {
        entries_.erase(entries_.begin(), entries_.begin() + (top_ - limit));
        top_ = limit;
        more_above_ = true;
    }
    if (size() > top_ + page_ + limit) {
        entries_.erase(entries_.begin() + top_ + page_ + limit, entries_.end());
        more_below_ = true;
    }
}

} // namespace qal::ui
