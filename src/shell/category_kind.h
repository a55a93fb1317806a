#pragma once

#include "platform/values/code.h"

namespace qal {

/// Which of a journal line's two categories a definition of `KATEGOR` is for, as `typ` keeps it: "1" the first
/// (`kat_1`), "2" the second (`kat_2`). Any other text is kept as it stands and is neither.
class CategoryKind : public Code<CategoryKind, 1> {
public:
    enum Named : unsigned char { first, second };

    using Code::Code;
    constexpr CategoryKind(Named kind) : Code(kind == first ? u"1" : u"2") {}

    constexpr bool is_first() const { return *this == first; }
    constexpr bool is_second() const { return *this == second; }
    constexpr bool is_known() const { return is_first() || is_second(); }
    /// The kind beside this one; any kind but the first has the first beside it.
    constexpr CategoryKind other() const { return is_first() ? second : first; }
};

} // namespace qal
