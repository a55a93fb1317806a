#pragma once

#include "platform/values/code.h"

namespace qal {

/// A flag of one letter that says yes or no, as many fields keep it: "T" (tak) or "N" (nie). Blank or any other text
/// is neither and is kept as it stands.
class YesNo : public Code<YesNo, 1> {
public:
    enum Named : unsigned char { yes, no };

    using Code::Code;
    constexpr YesNo(Named answer) : Code(answer == yes ? u"T" : u"N") {}

    constexpr bool is_yes() const { return *this == yes; }
    constexpr bool is_no() const { return *this == no; }
};

} // namespace qal
