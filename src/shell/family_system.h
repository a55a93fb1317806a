#pragma once

#include "platform/values/code.h"

namespace qal {

/// The code of the family's program that is running, as it hands it over: "HOB" the warehouse, "JOX" the invoicing,
/// "MUV" and "WUD" the service programs. Any other text, this program's own among them, is kept as it stands and is
/// none of them.
class FamilySystem : public Code<FamilySystem, 3> {
public:
    enum Named : unsigned char { hob, jox, muv, wud };

    using Code::Code;
    constexpr FamilySystem(Named system) : Code(std::u16string_view(u"HOBJOXMUVWUD").substr(system * 3, 3)) {}

    constexpr bool is_warehouse() const { return *this == hob; }
    constexpr bool is_invoicing() const { return *this == jox; }
    constexpr bool is_service() const { return *this == muv || *this == wud; }
};

} // namespace qal
