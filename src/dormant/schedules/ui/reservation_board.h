#pragma once

#include "dormant/schedules/reservations.h"
#include "platform/values/clock.h"

// The service system's reservation board: a day's reservations and planned work per employee, from which a
// reservation moves to another employee, a new one is taken and the day's visits are listed.

namespace qal {

/// What the board works with.
struct BoardWork {
    FamilyStore& store;
    std::vector<BoardEmployee> employees; ///< those of the register who take part in the schedule
    const Clock& clock;
    QString user; ///< stamped into the reservations taken
};

/// `rob_rezerw`: opens the board for the date and waits until it closes. Without a scheduled employee it says so
/// and opens nothing.
void rob_rezerw(BoardWork& work, Date date);

} // namespace qal
