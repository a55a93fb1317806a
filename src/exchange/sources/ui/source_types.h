#pragma once

#include "exchange/sources/ui/source_panel.h"

namespace qal {

/// A type of outside source as the converter window offers it.
struct SourceType {
    int number; ///< its caption is "Typ - " + number
    std::function<SourcePanel*(SourceWork& work)> make;
    /// The other types whose fields its conversion stores along with its own, as the first panels share theirs.
    std::vector<int> stores_with;
};

/// The types that the window shows, in order.
std::vector<SourceType> source_types();

} // namespace qal
