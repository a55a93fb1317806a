#pragma once

#include "platform/values/result.h"
#include "shell/account.h"
#include "shell/tables/crm.h"

#include <optional>

// A new CRM task or event, or the correction of one, as the task entry window gathers it. Nothing is written before
// it is saved, and then in one transaction.

namespace qal {

class Book;
struct CrmCategories;
struct User;

/// What the task entry holds while it is open.
struct TaskEntry {
    RecordNo corrected = 0; ///< the record being corrected; 0 for a new one
    DateTime registered;    ///< when the window opened: the new record's registration
    int kontrahent = 0;     ///< the counterparty's code
    Account wizyta;         ///< the counterparty's account
    QString ktr_opis;       ///< its two name lines, a carriage return between them
    int kategoria = 1;      ///< 1 to 12
    int priorytet = 1;      ///< 1 to 5
    int jak_in = 1;         ///< the channel, 1 to 5
    Date termin;
    QString termin_g;   ///< the due hour as typed, "hh:mm"
    int czas = 15;      ///< minutes
    bool for_me = true; ///< "zapisz dla mnie" rather than for the chosen employee
    int pracownik = 0;  ///< the chosen employee
    QString prac_opis;  ///< and the name
    QString osoba;
    QString tel_osoba;
    QString kontr_kat;
    QString text;         ///< as typed
    QString opening_text; ///< what a correction found in the record
    bool done = true;     ///< save as already done
};

/// A new entry opened at `now` with a proposed counterparty: due at once, for the user, category 1.
TaskEntry new_task(int kontrahent, const Account& wizyta, DateTime now);
/// A correction of a record opened at `now`, with the text of the record's status; nothing when the record is gone.
std::optional<TaskEntry> task_correction(const Book& book, RecordNo record, DateTime now);

/// The due date at the due hour; an hour that no clock shows, such as 25:70, runs on into the next day.
DateTime task_start(Date termin, const QString& termin_g);
/// The start plus the duration.
DateTime task_end(const TaskEntry& entry);
/// Whether an entry due then counts as already done at `now`: not when it falls due later than now.
bool done_by_due(Date termin, const QString& termin_g, DateTime now);

/// Stores the entry: appends a new record, "OLD" when it is saved as done and "NEW" otherwise, or adds the
/// correction to the text of a corrected record's status. Refused without a responsible person, and for a
/// correction whose record has gone meanwhile. Gives the record.
Result<RecordNo> save_task(Book& book, const User& user, DateTime now, const CrmCategories& categories,
                           const TaskEntry& entry);

} // namespace qal
