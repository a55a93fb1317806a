#pragma once

#include "platform/values/code.h"

#include <array>
#include <string_view>

namespace qal {

/// Where a CRM task stands, as `status` keeps it: "NEW" open, "AKT" confirmed, "OLD" done, "DEL" deleted. Any other
/// text is kept as it stands and means none of them.
class TaskStatus : public Code<TaskStatus, 3> {
public:
    enum Named : unsigned char { open, confirmed, done, deleted };

    /// The letters of a named status, also for a tag that holds the tasks of one status only.
    static constexpr const char* letters(Named status) { return std::array{"NEW", "AKT", "OLD", "DEL"}[status]; }

    using Code::Code;
    constexpr TaskStatus(Named status) : Code(std::string_view(letters(status))) {}

    constexpr bool is_open() const { return *this == open; }
    constexpr bool is_confirmed() const { return *this == confirmed; }
    constexpr bool is_done() const { return *this == done; }
    constexpr bool is_deleted() const { return *this == deleted; }
    /// Whether the task still waits to be closed: open or confirmed.
    constexpr bool is_pending() const { return is_open() || is_confirmed(); }
};

} // namespace qal
