#pragma once

#include "platform/values/date.h"
#include "platform/values/row.h"

#include <QString>

namespace qal {

class Book;
struct User;

/// How a task was settled.
struct TaskClosing {
    QString tresc_kon; ///< "Opis końcowy"
    int jak_out = 1;   ///< the channel, 1 to 5
    int poziom = 3;    ///< the customer's satisfaction, 1 to 5; 3 is neutral or unknown
};

/// Closes an open ("NEW") or confirmed ("AKT") task at `now`. Of two closers the first wins: false, and nothing
/// written, when the task is closed already or gone. The closing employee's number is left as it was.
bool close_task(Book& book, const User& user, DateTime now, RecordNo task, const TaskClosing& closing);

} // namespace qal
