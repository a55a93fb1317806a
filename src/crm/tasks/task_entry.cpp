/*
 * Turns a new task or an existing record into a `TaskEntry` for editing, and an edited entry back
 * into a stored record. `new_task` and `task_correction` only fill the entry; `save_task` alone
 * writes, in one transaction. The record's status decides which of three text fields is read at
 * opening and written at saving, so the status has to be settled before `write_task` runs. A
 * `corrected` of 0 marks a new entry throughout.
 */
#include "crm/tasks/task_entry.h"

#include "crm/tasks/crm_categories.h"
#include "crm/tasks/task_colours.h"
#include "shell/book.h"
#include "shell/user.h"

#include <algorithm>

namespace qal {
namespace {

constexpr QChar line_break = u'\r';

// Brings a stored digit into 1 to `highest`: text that is no number reads as 0 and becomes 1, and
// "7" with a highest of 5 becomes 5.
int bounded(const QString& digit, int highest)
{
    return std::clamp(digit.trimmed().toInt(), 1, highest);
}

/// The text of the record's status, where a correction adds to it.
QString Crm::*text_of_status(TaskStatus status)
{
    if (status.is_open())
        return &Crm::tresc;
    if (status.is_confirmed())
        return &Crm::tresc_akt;
    // Whatever is neither open nor confirmed, a done task above all, keeps its text as the closing
    // one.
    return &Crm::tresc_kon;
}

/// The typed text, with the span in front when the task runs past midnight.
QString text_with_span(const TaskEntry& entry)
{
    const DateTime start = task_start(entry.termin, entry.termin_g);
    const DateTime end = task_end(entry);
    if (start.date() == end.date())
        return entry.text;
    // A task at 23:50 lasting 15 minutes ends at 00:05 the next day and gets this line; one ending
    // at 23:59 does not.
    return "od: " + start.text() + " do: " + end.text() + line_break + entry.text;
}

/// What a correction puts before the new text: the old one and who corrected it when.
QString correction_prefix(const TaskEntry& entry, const User& user, DateTime now)
{
    if (entry.corrected == 0)
        return {};
    // The stored text grows with each correction: the text found at opening, a ruled line, the
    // corrector's name and time, then the text as now typed.
    return entry.opening_text.trimmed() + line_break + "-------------" + line_break + "Korekta: " + now.text() + "  " +
           user.has_imie.trimmed() + ' ' + user.has_nazwisko.trimmed() + line_break;
}

// Fills the fields that a new record and a correction share. It reads `record.status` to choose
// the text field, so the caller sets the status first.
void write_task(Crm& record, const TaskEntry& entry, const User& user, const CrmCategories& categories,
                const QString& text)
{
    if (record.status.is_open()) {
        record.tresc = text;
    } else if (record.status.is_confirmed()) {
        record.tresc_akt = text;
        record.prac_akt = user.has_prac;
    } else {
        record.tresc_kon = text;
        record.prac_kon = user.has_prac;
    }
    record.termin = entry.termin;
    record.termin_g = entry.termin_g;
    record.czas = entry.czas;
    record.przeznacz = "ALL";
    record.pracownik = entry.for_me ? user.has_prac : entry.pracownik;
    record.prac_opis = entry.for_me ? user.full_name() : entry.prac_opis;
    record.kategoria = entry.kategoria;
    // The category's name is stored beside its number, so lists can show it without looking it up.
    record.kat_opis = fun_crmk(categories, entry.kategoria);
    record.osoba = entry.osoba;
    record.tel_osoba = entry.tel_osoba;
    record.kontr_kat = entry.kontr_kat;
    record.priorytet = QString::number(entry.priorytet);
    record.jak_in = QString::number(entry.jak_in);
    record.wizyta = entry.wizyta;
}

} // namespace

TaskEntry new_task(int kontrahent, const Account& wizyta, DateTime now)
{
    TaskEntry entry{.registered = now, .kontrahent = kontrahent, .wizyta = wizyta};
    entry.termin = now.date();
    // A clock of "10:00:30" gives "10:00". Padded with blanks this sorts before the clock, so a
    // new entry starts out as done.
    entry.termin_g = now.time_text().left(5);
    entry.done = done_by_due(entry.termin, entry.termin_g, now);
    return entry;
}

std::optional<TaskEntry> task_correction(const Book& book, RecordNo record, DateTime now)
{
    const std::optional<Crm> found = book.record(CRM, record);
    if (!found || found->deleted)
        return std::nullopt;
    const Crm& row = *found;
    // Category, priority and channel are forced into their ranges because the entry window turns
    // them into option positions by taking 1 away. `for_me` is off so that the record's own
    // employee stays responsible.
    TaskEntry entry{.corrected = record,
                    .registered = now,
                    .kontrahent = row.kontrahent,
                    .wizyta = row.wizyta,
                    .ktr_opis = row.ktr_opis,
                    .kategoria = std::clamp(row.kategoria, 1, crm_category_count),
                    .priorytet = bounded(row.priorytet, 5),
                    .jak_in = bounded(row.jak_in, 5),
                    .termin = row.termin,
                    .termin_g = row.termin_g,
                    .czas = row.czas,
                    .for_me = false,
                    .pracownik = row.pracownik,
                    .prac_opis = row.prac_opis,
                    .osoba = row.osoba,
                    .tel_osoba = row.tel_osoba,
                    .kontr_kat = row.kontr_kat};
    entry.text = entry.opening_text = row.*text_of_status(row.status);
    entry.done = done_by_due(entry.termin, entry.termin_g, now);
    return entry;
}

DateTime task_start(Date termin, const QString& termin_g)
{
    // Text without a number counts as 0, so a blank hour means midnight. "25:70" makes 94200
    // seconds, which is 02:10 on the next day.
    const int hour = termin_g.left(2).trimmed().toInt();
    const int minute = termin_g.mid(3, 2).trimmed().toInt();
    return DateTime(termin).plus_seconds(qint64(hour) * 3600 + qint64(minute) * 60);
}

DateTime task_end(const TaskEntry& entry)
{
    return task_start(entry.termin, entry.termin_g).plus_seconds(qint64(entry.czas) * 60);
}

bool done_by_due(Date termin, const QString& termin_g, DateTime now)
{
    if (termin > now.date())
        return false;
    if (termin < now.date())
        return true;
    // The hour matters only for an entry due today; equality counts as done too.
    return against_clock(termin_g, now) <= 0;
}

Result<RecordNo> save_task(Book& book, const User& user, DateTime now, const CrmCategories& categories,
                           const TaskEntry& entry)
{
    // Checked before the transaction opens, on the number that `write_task` will store as the
    // responsible person.
    if ((entry.for_me ? user.has_prac : entry.pracownik) == 0)
        return nic_z_tego("Nie możesz zapisać zadania, bez określenia osoby odpowiedzialnej...");
    const QString text = text_with_span(entry);

    Transaction transaction = book.write();
    Crm record;
    if (entry.corrected == 0) {
        // Registration carries the time the window opened, while a correction below is stamped
        // with the time of saving.
        record.time_rej = record.time_upd = entry.registered;
        record.stamp_rej = record.stamp_upd = entry.registered.compact();
        record.user_rej = user.has_user;
        record.prac_rej = user.has_prac;
        record.kontrahent = entry.kontrahent;
        record.status = TaskStatus::open;
        record.typ_kontr = "O";
        record.ktr_opis = entry.ktr_opis;
        if (entry.done) {
            record.status = TaskStatus::done;
            record.time_kon = entry.registered;
            record.user_kon = user.has_user;
            record.prac_kon = user.has_prac;
            // With the status done, `write_task` puts the text into `tresc_kon` only; this line
            // gives the record its task text as well.
            record.tresc = text;
        }
    } else {
        // Read again within the transaction: the record may have been deleted or changed status
        // while the window was open, and fields that the entry doesn't carry must survive the full
        // update.
        const std::optional<Crm> found = book.record(CRM, entry.corrected);
        if (!found || found->deleted)
            return nic_z_tego("Poprawianego zapisu CRM już nie ma...");
        record = *found;
        record.user_upd = user.has_user;
        record.time_upd = now;
        record.stamp_upd = now.compact();
        record.prac_upd = user.has_prac;
    }
    write_task(record, entry, user, categories, correction_prefix(entry, user, now) + text);
    const RecordNo saved = entry.corrected == 0 ? book.insert(CRM, record) : entry.corrected;
    if (entry.corrected != 0)
        book.update(CRM, record);
    transaction.commit();
    return saved;
}

} // namespace qal
