/*
 * Follows CRM tasks through a real book: an entry is built, saved as a record, corrected, closed
 * and listed for its account, and accounts are offered as candidates for a counterparty. Tests
 * pass the time and the user into each call and then read the stored record back, so they check
 * what was written and not just what was returned. Refused calls are checked for leaving the book
 * as it was.
 */
#include "crm/tasks/account_records.h"
#include "crm/tasks/candidates.h"
#include "crm/tasks/task_closing.h"
#include "crm/tasks/task_entry.h"
#include "shell/settings/root_settings.h"
#include "shell/tables/chart.h"
#include "shell/user.h"
#include "support/book_test.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Tasks : public BookTest {
protected:
    // Saves an entry that is expected to succeed and returns the record as the book holds it. A
    // refusal fails the test with its text and yields an empty Crm, so the checks that follow
    // still run.
    Crm saved(const TaskEntry& entry, DateTime at)
    {
        const Result<RecordNo> record = save_task(book, user, at, categories, entry);
        EXPECT_TRUE(record) << (record ? QString() : record.refusal().text).toStdString();
        return record ? book.record(CRM, *record).value() : Crm();
    }

    const DateTime now = "2025.03.14 10:00:00"_time;
    // The employee number 7 is what a task marked for the user takes as the person responsible; a
    // user without one can't be responsible.
    const User user{.has_user = "ANNA", .has_imie = "Anna", .has_nazwisko = "Nowak", .has_prac = 7};
    CrmCategories categories;
};

TEST_F(Tasks, ADefaultEntryIsStoredAsAlreadyDoneForTheUser)
{
    const TaskEntry entry = new_task(3, Account("201-0003-000000"), now);
    EXPECT_TRUE(entry.done);
    // Saving half a minute later shows that the registration time is the one the entry was created
    // with, not the moment of the save.
    const Crm record = saved(entry, now.plus_seconds(30));
    EXPECT_EQ(record.status, TaskStatus::done);
    EXPECT_EQ(record.time_rej, now);
    EXPECT_EQ(record.time_kon, record.time_rej);
    EXPECT_EQ(record.stamp_rej, "20250314100000");
    EXPECT_EQ(record.user_kon, "ANNA");
    EXPECT_EQ(record.prac_kon, 7);
    EXPECT_EQ(record.pracownik, 7);
    EXPECT_EQ(record.prac_opis, "Anna Nowak");
    EXPECT_EQ(record.termin_g, "10:00");
    EXPECT_EQ(record.czas, 15);
    EXPECT_EQ(record.kontrahent, 3);
    EXPECT_EQ(record.wizyta, Account("201-0003-000000"));
    EXPECT_EQ(record.kat_opis, " [ 1]  kontakt");
    EXPECT_EQ(record.przeznacz, "ALL");
    EXPECT_EQ(record.priorytet, "1");
    EXPECT_EQ(record.typ_kontr, "O");
}

TEST_F(Tasks, ATaskDueLaterIsOpenAndOneThatRunsPastMidnightSaysFromWhenToWhen)
{
    TaskEntry entry = new_task(0, {}, now);
    entry.termin = "2025.03.20"_date;
    // 23:45 plus 30 minutes ends at 00:15 on the next day, which is what makes the save put the
    // "od: ... do: ..." line before the text.
    entry.termin_g = "23:45";
    entry.czas = 30;
    entry.text = "Zadzwonić\rw sprawie faktury";
    entry.kategoria = 12;
    categories.op_kat[11] = "reklamacja";
    EXPECT_FALSE(done_by_due(entry.termin, entry.termin_g, now));
    // The flag is set by hand, since done_by_due only answers the question and does not touch the
    // entry.
    entry.done = false;
    const Crm record = saved(entry, now);
    EXPECT_EQ(record.status, TaskStatus::open);
    EXPECT_EQ(record.tresc, "od: 2025.03.20 23:45:00 do: 2025.03.21 00:15:00\rZadzwonić\rw sprawie faktury");
    EXPECT_EQ(record.tresc_kon, "");
    EXPECT_TRUE(record.time_kon.is_empty());
    EXPECT_EQ(record.kat_opis, " [12]  reklamacja");
}

TEST_F(Tasks, TheEndRunsIntoTheNextMonthAndAnHourNoClockShowsDoesNotCrash)
{
    TaskEntry entry{.termin = "2024.05.31"_date, .termin_g = "23:00", .czas = 120};
    EXPECT_EQ(task_end(entry), "2024.06.01 01:00:00"_time);
    entry.termin_g = "25:70";
    // Hours and minutes are simply added to the day: 25:70 is 26 hours 10 minutes, so 2024.06.01
    // 02:10, and 120 minutes more give 04:10.
    EXPECT_EQ(task_end(entry), "2024.06.01 04:10:00"_time);
    // An hour field left blank counts as midnight, so the end is just the 120 minutes later.
    entry.termin_g = "  :  ";
    EXPECT_EQ(task_end(entry), "2024.05.31 02:00:00"_time);
}

TEST_F(Tasks, TheDoneFlagFollowsTheDueTime)
{
    EXPECT_TRUE(done_by_due("2025.03.14"_date, "10:00", now)) << "due this very minute";
    EXPECT_FALSE(done_by_due("2025.03.14"_date, "10:01", now));
    EXPECT_FALSE(done_by_due("2025.03.15"_date, "00:00", now));
    EXPECT_TRUE(done_by_due("2025.03.13"_date, "23:59", now));
}

TEST_F(Tasks, NobodyResponsibleIsRefusedAndWritesNothing)
{
    TaskEntry entry = new_task(0, {}, now);
    const User nobody{.has_user = "GOSC"};
    // Two ways to have nobody responsible: a user with an employee number who assigns the task to
    // someone else but picks no one, and a user without a number who keeps it for himself.
    for (const auto& [who, chosen, for_me] : {std::tuple(user, 0, false), std::tuple(nobody, 0, true)}) {
        entry.for_me = for_me;
        entry.pracownik = chosen;
        const Result<RecordNo> record = save_task(book, who, now, categories, entry);
        ASSERT_FALSE(record);
        EXPECT_EQ(record.refusal().text, "Nie możesz zapisać zadania, bez określenia osoby odpowiedzialnej...");
    }
    EXPECT_THAT(book.rows(CRM).all(), IsEmpty());

    entry.pracownik = 15;
    entry.prac_opis = "Jan Kowalski";
    // With for_me off, the chosen employee and description are stored as given, while the closing
    // stamp still comes from the user who saves.
    entry.for_me = false;
    const Crm record = saved(entry, now);
    EXPECT_EQ(record.pracownik, 15);
    EXPECT_EQ(record.prac_opis, "Jan Kowalski");
    EXPECT_EQ(record.prac_kon, 7) << "the closing stamp names the user";
}

TEST_F(Tasks, ACorrectionAddsToTheTextOfTheRecordsStatusAndStampsWhoChangedIt)
{
    TaskEntry first = new_task(3, Account("201-0003-000000"), now);
    first.termin = "2025.03.20"_date;
    first.done = false;
    first.text = "Oferta";
    const Crm open = saved(first, now);

    const DateTime later = "2025.03.15 08:30:00"_time;
    // The correction carries the record it belongs to, so saving it updates that record: the
    // number stays the same and the table still holds one row.
    std::optional<TaskEntry> correction = task_correction(book, open.recno, later);
    ASSERT_TRUE(correction);
    EXPECT_EQ(correction->opening_text, "Oferta");
    // The person responsible is carried over as a chosen employee and not as "for me", so a
    // correction by another user would not take the task over.
    EXPECT_FALSE(correction->for_me);
    EXPECT_EQ(correction->pracownik, 7);
    correction->text = "Oferta wysłana";
    const Crm corrected = saved(*correction, later);
    EXPECT_EQ(corrected.recno, open.recno);
    EXPECT_EQ(corrected.status, TaskStatus::open);
    // The old text is kept; a rule, the time and name of the corrector and the new text are
    // appended, separated by carriage returns as elsewhere in memos.
    EXPECT_EQ(corrected.tresc, "Oferta\r-------------\rKorekta: 2025.03.15 08:30:00  Anna Nowak\rOferta wysłana");
    EXPECT_EQ(corrected.time_rej, open.time_rej);
    EXPECT_EQ(corrected.time_upd, later);
    EXPECT_EQ(corrected.stamp_upd, "20250315083000");
    EXPECT_EQ(corrected.user_upd, "ANNA");
    EXPECT_THAT(book.rows(CRM).all(), testing::SizeIs(1));

    // Once the record is gone, a correction still held in memory is refused, and no new one can be
    // started.
    book.remove(CRM, open.recno);
    EXPECT_FALSE(save_task(book, user, later, categories, *correction));
    EXPECT_FALSE(task_correction(book, open.recno, later));
}

TEST_F(Tasks, TheFirstOfTwoClosersWinsAndTheSecondWritesNothing)
{
    TaskEntry entry = new_task(3, {}, now);
    entry.termin = "2025.03.20"_date;
    entry.done = false;
    const RecordNo task = saved(entry, now).recno;
    // A record with status AKT can be closed as well as one with NEW; the last part of the test
    // closes it.
    const RecordNo confirmed = book.insert(CRM, {.status = "AKT"});

    // Closing with no answers given stores the defaults checked below, "1" for jak_out and "3" for
    // poziom.
    EXPECT_TRUE(close_task(book, user, "2025.03.16 12:00:00"_time, task, {}));
    const Crm closed = book.record(CRM, task).value();
    EXPECT_EQ(closed.status, TaskStatus::done);
    EXPECT_EQ(closed.time_kon, "2025.03.16 12:00:00"_time);
    EXPECT_EQ(closed.time_upd, closed.time_kon);
    EXPECT_EQ(closed.stamp_upd, "20250316120000");
    EXPECT_EQ(closed.user_kon, "ANNA");
    EXPECT_EQ(closed.jak_out, "1");
    EXPECT_EQ(closed.poziom, "3");
    // An entry saved as already done stamps prac_kon with the user's number; closing an open task
    // fills user_kon but not this field.
    EXPECT_EQ(closed.prac_kon, 0) << "left as it was";

    // The status is OLD by now, so the second closer gets false and neither the closing time nor
    // the text of the first is replaced.
    EXPECT_FALSE(close_task(book, user, "2025.03.17 12:00:00"_time, task, {.tresc_kon = "drugi"}));
    EXPECT_EQ(book.record(CRM, task)->time_kon, closed.time_kon);
    EXPECT_EQ(book.record(CRM, task)->tresc_kon, "");

    EXPECT_TRUE(close_task(book, user, now, confirmed, {.tresc_kon = "z\rkońcem", .jak_out = 5, .poziom = 1}));
    EXPECT_EQ(book.record(CRM, confirmed)->tresc_kon, "z\rkońcem");
    EXPECT_FALSE(close_task(book, user, now, 999, {}));
}

TEST_F(Tasks, AnAccountsRecordsComeInTheOrderOfTheirRegistration)
{
    const Account customer("201-0001-000000");
    // The row inserted first carries the later time_rej, so the expected order can only be that of
    // insertion, not of the time field.
    book.insert(CRM, {.time_rej = "2025.03.14 10:00:00"_time, .tresc = "później", .wizyta = customer});
    book.insert(CRM, {.time_rej = "2025.03.01 10:00:00"_time, .tresc = "wcześniej", .wizyta = customer});
    book.insert(CRM, {.tresc = "inny", .wizyta = Account("201-0002-000000")});
    EXPECT_THAT(account_records(book, customer),
                ElementsAre(Field(&Crm::tresc, "później"), Field(&Crm::tresc, "wcześniej")));
}

class Candidates : public BookTest {
protected:
    Candidates()
    {
        // The rows cover what a search has to sort out: a heading account whose analytic part is
        // all zeros, two accounts sharing segment 0001, a segment with a letter in it, and
        // accounts under other prefixes.
        for (const auto& [konto, opis] :
             std::initializer_list<std::pair<const char*, const char*>>{{"201-0000-000000", "Odbiorcy"},
                                                                        {"201-0001-000000", "zakład Śliwa"},
                                                                        {"201-0001-000001", "Śliwa oddział"},
                                                                        {"201-0002-000000", "Adam"},
                                                                        {"201-00x2-000000", "zły numer"},
                                                                        {"202-0001-000000", "Dostawca"},
                                                                        {"234-0015-000000", "Kowalski"},
                                                                        {"234-0015-000016", "Nowak"}})
            book.insert(KONTA, {.konto = Account(konto), .opis = opis});
        book.insert(ADR_KNT, {.konto = Account("201-0001-000000"), .nazwa_1 = "Zakład Śliwa", .nazwa_2 = "Łódź"});
    }
};

TEST_F(Candidates, TheFirstAnalyticSegmentIsTheCodeUnderAPrefixEndingInZeros)
{
    // The zeros after 201 leave the segment open, so every account under 201 with a usable first
    // segment is found. The heading and 201-00x2 are left out. Names come in capitals and in
    // Polish order: Ś stands before Z, where plain code points would put it last.
    const std::vector<CrmCandidate> found = crm_candidates(book, "201-0000");
    EXPECT_THAT(found, ElementsAre(Field(&CrmCandidate::nazwa, "ADAM"), Field(&CrmCandidate::nazwa, "ŚLIWA ODDZIAŁ"),
                                   Field(&CrmCandidate::nazwa, "ZAKŁAD ŚLIWA")));
    EXPECT_EQ(found[0].kod, 2);
    EXPECT_THAT(found[0].names, ElementsAre("", "", "", "")) << "no contractor card";
    // Both accounts of segment 0001 give code 1, so a code alone does not tell which account was
    // chosen; konto does.
    EXPECT_EQ(found[1].kod, 1);
    EXPECT_EQ(found[2].kod, 1);
    // The card lines keep their own spelling, unlike nazwa, which is put in capitals.
    EXPECT_EQ(found[2].names[0], "Zakład Śliwa");
    EXPECT_EQ(found[2].names[1], "Łódź");
}

TEST_F(Candidates, TheSecondAnalyticSegmentIsTheCodeUnderAWholePrefix)
{
    // With the first segment fixed at 0015 the code moves to the next one: 000016 gives 16, and
    // 000000 is left out as the heading.
    const std::vector<CrmCandidate> found = crm_candidates(book, "234-0015");
    ASSERT_THAT(found, ElementsAre(Field(&CrmCandidate::konto, Account("234-0015-000016"))));
    EXPECT_EQ(found[0].kod, 16);
    // The same two accounts searched from 234-0000 are both listed, each under the code 15 of
    // their shared first segment.
    EXPECT_THAT(crm_candidates(book, "234-0000"),
                ElementsAre(Field(&CrmCandidate::kod, 15), Field(&CrmCandidate::kod, 15)));
    EXPECT_THAT(crm_candidates(book, "201-    "), IsEmpty());
    EXPECT_THAT(crm_candidates(book, "999-0000"), IsEmpty());
}

} // namespace
} // namespace qal
