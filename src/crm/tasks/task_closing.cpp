/*
 * Settles one CRM record: inside a write transaction it reads the record, checks that it is still
 * pending, fills in the closing fields and commits.
 */
#include "crm/tasks/task_closing.h"

#include "shell/book.h"
#include "shell/tables/crm.h"
#include "shell/user.h"

namespace qal {

bool close_task(Book& book, const User& user, DateTime now, RecordNo task, const TaskClosing& closing)
{
    Transaction transaction = book.write();
    std::optional<Crm> record = book.record(CRM, task);
    if (!record || record->deleted || !record->status.is_pending())
        return false;
    record->user_kon = user.has_user;
    record->time_kon = record->time_upd = now;
    record->tresc_kon = closing.tresc_kon;
    record->stamp_upd = now.compact();
    record->jak_out = QString::number(closing.jak_out);
    record->poziom = QString::number(closing.poziom);
    record->status = TaskStatus::done;
    // Only the fields listed here are written, so one set above but not named here would not be
    // stored.
    book.update(CRM, *record, &Crm::user_kon, &Crm::time_kon, &Crm::time_upd, &Crm::tresc_kon, &Crm::stamp_upd,
                &Crm::jak_out, &Crm::poziom, &Crm::status);
    transaction.commit();
    return true;
}

} // namespace qal
