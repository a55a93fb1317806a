#pragma once

#include "platform/values/code.h"

namespace qal {

/// The mark of a day in a calendar or a schedule, as its `d_01` to `d_31` fields keep it: "S" a holiday, "W" a day
/// off, "R" a working day, and in the working-day calendar "*" a day past the month's end. Any other text is kept as
/// it stands and is none of them.
class DayKind : public Code<DayKind, 1> {
public:
    enum Named : unsigned char { holiday, day_off, working, past_month_end };

    using Code::Code;
    constexpr DayKind(Named kind) : Code(std::u16string_view(u"SWR*").substr(kind, 1)) {}

    constexpr bool is_holiday() const { return *this == holiday; }
    constexpr bool is_day_off() const { return *this == day_off; }
    constexpr bool is_working() const { return *this == working; }
};

} // namespace qal
