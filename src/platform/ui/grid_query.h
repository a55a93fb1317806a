#pragma once

#include "platform/store/query.h"
#include "platform/ui/grid_source.h"

#include <algorithm>

namespace qal::ui {

/// Pages a query by its key, so that the cost of a page does not depend on where it lies.
template <class Row>
Pager<Row> pager_of(const Query<Row>& query)
{
    const auto records = query.whole_table().with_deleted();
    return {
        .after = [=](const Row* anchor,
                     int count) { return (anchor ? query.after(*anchor) : query).limit(count).all(); },
        .before =
            [=](const Row* anchor, int count) {
                auto rows = (anchor ? query.before(*anchor) : query).backwards().limit(count).all();
                std::ranges::reverse(rows);
                return rows;
            },
        .reread =
            [=](const Row& old) {
                // By record number first: a correction may have moved the row within the order.
                auto row = records.starting_at(old).first();
                if (row && row->recno == old.recno)
                    row = query.starting_at(*row).first();
                return row && row->recno == old.recno ? row : std::nullopt;
            },
        .reading =
            [=](const std::function<void()>& reads) {
                const Transaction transaction = query.read();
                reads();
            },
    };
}

} // namespace qal::ui
