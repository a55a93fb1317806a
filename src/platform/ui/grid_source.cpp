/*
 * Serves rows of a contiguous block by index: an item's id is its index, and range clips each
 * request to the rows that exist.
 */
#include "platform/ui/grid_source.h"

#include <algorithm>

namespace qal::ui {

ListSource::ListSource(std::shared_ptr<const void> first, std::size_t size, std::size_t row_bytes)
    : first_(std::move(first)), size_(static_cast<qint64>(size)), row_bytes_(static_cast<qint64>(row_bytes))
{
}

GridItem ListSource::item(qint64 index) const
{
    // The pointer shares ownership of the whole block but points at one row, so an item keeps the
    // block alive. The index is not checked here.
    return {std::shared_ptr<const void>(first_, static_cast<const char*>(first_.get()) + index * row_bytes_), index};
}

std::vector<GridItem> ListSource::after(const GridItem* anchor, int count) const
{
    const qint64 begin = anchor ? anchor->id + 1 : 0;
    return range(begin, begin + count);
}

std::vector<GridItem> ListSource::before(const GridItem* anchor, int count) const
{
    // An anchor past the end counts as the end. With id 2 and count 5 the range is -3 to 2, which
    // yields rows 0 and 1.
    const qint64 end = anchor ? std::min(anchor->id, size_) : size_;
    return range(end - count, end);
}

std::optional<GridItem> ListSource::reread(const GridItem& old) const
{
    return old.id >= 0 && old.id < size_ ? std::optional(item(old.id)) : std::nullopt;
}

std::vector<GridItem> ListSource::range(qint64 begin, qint64 end) const
{
    std::vector<GridItem> items;
    for (qint64 index = std::max<qint64>(begin, 0); index < std::min(end, size_); ++index)
        items.push_back(item(index));
    return items;
}

} // namespace qal::ui
