#pragma once

#include "settlement/pairing.h"

#include <set>

namespace qal {

/// What the two lists of the settlements page share: the analysis on the screen, the key last chosen in either list
/// and the rows marked for connecting.
struct SettlementWork {
    AccountSettlement lists;
    bool shown = false;                    ///< an analysis is on the screen; the lists are blank otherwise
    std::optional<SettlementKey> selected; ///< in the lists' key form, so the date counts only where the key has it
    std::set<qint64> marked;               ///< the marked rows' `sequence`

    bool is_marked(const SettlementItem& item) const { return marked.contains(item.sequence); }
    bool is_selected(const SettlementItem& item) const { return selected && item.key == *selected; }
    /// The places of a list's marked rows, in the order in which it stands.
    std::vector<size_t> marked_rows(List list) const
    {
        std::vector<size_t> rows;
        const std::vector<SettlementItem>& items = lists.list(list);
        for (size_t row = 0; row < items.size(); ++row)
            if (is_marked(items[row]))
                rows.push_back(row);
        return rows;
    }
};

} // namespace qal
