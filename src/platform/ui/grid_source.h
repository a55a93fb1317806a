#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qal::ui {

/// A row of any type, as the grid's core holds it.
struct GridItem {
    std::shared_ptr<const void> row;
    /// What tells the row from the others: its record number, or its index in a work list.
    qint64 id = 0;
};

/// Where a grid gets its rows. They are asked for by neighbourhood, never by number.
class GridSource {
public:
    virtual ~GridSource() = default;

    /// The nearest `count` rows after `anchor`, or the first ones when it is null.
    virtual std::vector<GridItem> after(const GridItem* anchor, int count) const = 0;
    /// The nearest `count` rows before `anchor`, or the last ones when it is null; in the order of display too.
    virtual std::vector<GridItem> before(const GridItem* anchor, int count) const = 0;
    /// The row as it is now, or nothing when it no longer belongs here.
    virtual std::optional<GridItem> reread(const GridItem& item) const = 0;
    /// Runs several reads so that they see one state of the data.
    virtual void reading(const std::function<void()>& reads) const { reads(); }
    /// How many rows to hold on either side of the screen.
    virtual int reach() const { return 100; }
};

/// Rows paged by key from something that is not a plain query, such as a join. `Row` has a unique `recno`.
template <class Row>
struct Pager {
    /// The nearest `count` rows after `anchor`, or the first ones when it is null.
    std::function<std::vector<Row>(const Row* anchor, int count)> after;
    /// The nearest `count` rows before `anchor`, or the last ones when it is null; in the order of display too.
    std::function<std::vector<Row>(const Row* anchor, int count)> before;
    /// The row as it is now, or nothing when it has gone. Without it a row is looked for at its old place.
    std::function<std::optional<Row>(const Row&)> reread = {};
    /// Runs its argument inside one read transaction; optional.
    std::function<void(const std::function<void()>&)> reading = {};
};

/// A source over a pager.
template <class Row>
class PagedSource final : public GridSource {
public:
    explicit PagedSource(Pager<Row> pager) : pager_(std::move(pager)) {}

    /// Wraps a copy of `row`.
    static GridItem item(Row row)
    {
        const qint64 id = row.recno;
        return {std::make_shared<const Row>(std::move(row)), id};
    }

    std::vector<GridItem> after(const GridItem* anchor, int count) const override
    {
        return items(pager_.after(row_of(anchor), count));
    }

    std::vector<GridItem> before(const GridItem* anchor, int count) const override
    {
        return items(pager_.before(row_of(anchor), count));
    }

    std::optional<GridItem> reread(const GridItem& old) const override
    {
        if (!pager_.reread)
            return std::nullopt;
        auto row = pager_.reread(*row_of(&old));
        return row ? std::optional(item(std::move(*row))) : std::nullopt;
    }

    void reading(const std::function<void()>& reads) const override
    {
        if (pager_.reading)
            pager_.reading(reads);
        else
            reads();
    }

private:
    static const Row* row_of(const GridItem* item) { return item ? static_cast<const Row*>(item->row.get()) : nullptr; }

    static std::vector<GridItem> items(std::vector<Row> rows)
    {
        std::vector<GridItem> result;
        for (Row& row : rows)
            result.push_back(item(std::move(row)));
        return result;
    }

    Pager<Row> pager_;
};

/// A source over rows that lie side by side in memory. The grid holds them all, so its scroll bar is exact.
class ListSource final : public GridSource {
public:
    ListSource(std::shared_ptr<const void> first, std::size_t size, std::size_t row_bytes);

    /// The row with that index.
    GridItem item(qint64 index) const;

    std::vector<GridItem> after(const GridItem* anchor, int count) const override;
    std::vector<GridItem> before(const GridItem* anchor, int count) const override;
    std::optional<GridItem> reread(const GridItem& item) const override;
    int reach() const override { return static_cast<int>(size_) + 1; }

private:
    std::vector<GridItem> range(qint64 begin, qint64 end) const;

    std::shared_ptr<const void> first_;
    qint64 size_;
    qint64 row_bytes_;
};

} // namespace qal::ui
