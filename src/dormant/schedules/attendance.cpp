/*
 * Records users' entries and exits and reads them back as a day's list or as the latest records. A
 * new record is judged against the user's last one and inserted within the same `write_family`
 * call. A refusal leaves that call through a captured variable, and the readers give an empty list
 * when the table is missing.
 */
#include "dormant/schedules/attendance.h"

#include "dormant/schedules/family_writes.h"
#include "shell/book.h"
#include "shell/tables/users.h"

#include <algorithm>

namespace qal {
namespace {

constexpr QStringView entry_mark = u"I";
constexpr QStringView exit_mark = u"O";
constexpr qint64 least_gap_seconds = 60;
constexpr qint64 records_shown = 10;

Refusal for_five_seconds(const QString& text)
{
    return {text, "Nic z tego...", {}, 5};
}

// After a record at 08:00:00, 08:00:59 is too soon and 08:01:00 passes. A last record later than
// `now` counts as too close as well.
bool within_a_minute(const DateTime& earlier, const DateTime& later)
{
    return earlier.plus_seconds(least_gap_seconds) > later;
}

/// Whether the user is in at `now`: the day's last record is an entry.
bool is_in(const std::optional<AttendanceRecord>& last, const DateTime& now)
{
    // An entry left open yesterday does not count, so the first record of a day has to be an
    // entry.
    return last && last->czas.date() == now.date() && last->rodzaj == entry_mark;
}

QString user_name(const Book& book, const QString& login)
{
    const auto user = book.rows(kody).key(login).first();
    return user ? user->imie.trimmed() + u' ' + user->nazwisko.trimmed() : login;
}

/// Why the user may not pass now, if there is a reason.
std::optional<Refusal> passage_refused(const FamilyStore& store, const QString& login, Passage passage,
                                       const DateTime& now)
{
    const auto last = store.rows(obecnosc1).key(login).last();
    if (passage == Passage::entry && is_in(last, now))
        return for_five_seconds("Żeby WEJŚĆ należy najpierw WYJŚĆ");
    if (passage == Passage::exit && !is_in(last, now))
        return for_five_seconds("Żeby WYJŚĆ należy najpierw WEJŚĆ");
    // The gap is tested last: 30 seconds after an entry, a second entry gets the message about
    // leaving first, an exit this one.
    if (last && within_a_minute(last->czas, now))
        return for_five_seconds("Pomiędzy zapisami tego samego użytkownika musi upłynąć co najmniej jedna minuta");
    return std::nullopt;
}

} // namespace

Result<> rej_ob(FamilyStore& store, const QString& login, Passage passage, const DateTime& now)
{
    // The user's last record is read inside the writing transaction, so that two copies cannot both pass.
    std::optional<Refusal> refused;
    const Result<> written = write_family(store, OBECNOSC, [&] {
        refused = passage_refused(store, login, passage, now);
        if (!refused)
            store.insert(OBECNOSC, {.uzytkownik = login,
                                    .rodzaj = (passage == Passage::entry ? entry_mark : exit_mark).toString(),
                                    .czas = now});
    });
    // This test must precede `written`, which reports success after a refusal because the change
    // merely inserted nothing.
    if (refused)
        return *refused;
    return written;
}

std::vector<AttendanceLine> ref_ob(const FamilyStore& store, const Book& book, Date today)
{
    std::vector<AttendanceLine> lines;
    if (!store.has(OBECNOSC))
        return lines;
    const Transaction reading = book.read();
    store.rows(obecnosc2).from(DateTime(today)).for_each([&](const AttendanceRecord& record) {
        // Returning false ends the walk at the first record of another day.
        if (record.czas.date() != today)
            return false;
        const QString time = record.czas.time_text();
        const bool entry = record.rodzaj == entry_mark;
        lines.push_back({user_name(book, record.uzytkownik), entry ? time : QString(), entry ? QString() : time});
        return true;
    });
    return lines;
}

std::vector<AttendanceRecord> admin_opc(const FamilyStore& store)
{
    if (!store.has(OBECNOSC))
        return {};
    // Reading backwards with a limit picks the newest records, newest first; the reversal restores
    // their order in time.
    std::vector<AttendanceRecord> last = store.rows(obecnosc2).backwards().limit(records_shown).all();
    std::ranges::reverse(last);
    return last;
}

} // namespace qal
