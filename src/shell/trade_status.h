#pragma once

#include "platform/values/code.h"

#include <string_view>

namespace qal {

/// Where a VAT entry's trade crosses a border, as its `status` keeps it: "U" intra-Community, "E" import or export,
/// blank domestic. Imported entries also hold "I" and "Z", which are import or export as well. Any other text is kept
/// as it stands and counts as domestic.
class TradeStatus : public Code<TradeStatus, 1> {
public:
    enum Named : unsigned char { intra_community, import_export };

    using Code::Code;
    constexpr TradeStatus(Named status) : Code(status == intra_community ? u"U" : u"E") {}

    constexpr bool is_intra_community() const { return *this == intra_community; }
    /// Import or export under any of its letters.
    constexpr bool is_import_export() const
    {
        return *this == import_export || *this == TradeStatus(std::u16string_view(u"I")) ||
               *this == TradeStatus(std::u16string_view(u"Z"));
    }
};

} // namespace qal
