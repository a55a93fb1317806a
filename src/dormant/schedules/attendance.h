#pragma once

#include "platform/values/result.h"
#include "shell/family/attendance.h"
#include "shell/family/family_store.h"

#include <vector>

// The attendance register of the family's service system, kept in the family's store so that every copy of every
// program of the family sees one register. A user comes in and goes out in turn, once a minute at most.

namespace qal {

class Book;

/// An entry or an exit.
enum class Passage { entry, exit };

/// `rej_ob`: records that `login` came in or went out at `now`. An entry while the user is in, an exit while the user
/// is out (which every day starts with), or a record less than a minute after the user's last one is refused with a
/// message that stays five seconds, and changes nothing; so is a store that cannot be written, naming its file.
Result<> rej_ob(FamilyStore& store, const QString& login, Passage passage, const DateTime& now);

/// A line of the day's register: who, and when the user came in or went out (the other column empty).
struct AttendanceLine {
    QString name; ///< first name and surname from the book's users; the login itself for one that is not there
    QString entry;
    QString exit;
};

/// `ref_ob`: the register's entries and exits of `today`, in their order, with the users' names from `book`.
std::vector<AttendanceLine> ref_ob(const FamilyStore& store, const Book& book, Date today);

/// `admin_opc`: the last ten records of the register, oldest first; all of them when there are fewer.
std::vector<AttendanceRecord> admin_opc(const FamilyStore& store);

} // namespace qal
