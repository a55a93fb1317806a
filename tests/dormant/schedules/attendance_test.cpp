/*
 * Checks the recording of users coming in and going out, and the two lists made from those
 * records. Passages go through rej_ob with an explicit time, so the rules on turns, days and the
 * one-minute gap are tested to the second without waiting. Accepted passages build up in the store
 * and decide what the next call may do, so the order of calls within a test is part of its
 * meaning. The lists are then read back from the same store, with user names taken from the book.
 */
#include "dormant/schedules/attendance.h"

#include "shell/tables/users.h"
#include "support/book_test.h"
#include "support/unwritable.h"

#include <gmock/gmock.h>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Attendance : public BookTest {
protected:
    Result<> pass(const QString& login, Passage passage, const DateTime& at)
    {
        return rej_ob(store, login, passage, at);
    }

    QStringList records()
    {
        QStringList texts;
        for (const AttendanceRecord& record : store.rows(obecnosc2).all())
            texts << record.uzytkownik + ' ' + record.rodzaj + ' ' + record.czas.time_text();
        return texts;
    }

    // Must stay above eight, which is built from it: members are initialised in the order of their
    // declaration.
    const Date day{2026, 3, 2};
    const DateTime eight{day, 8};
    FamilyStore store{root.path()};
};

TEST_F(Attendance, AUserComesInAndGoesOutInTurnOnceAMinuteAtMost)
{
    // The steps run against one store, each judged by the records accepted before it. A refused
    // step stores nothing: after the refused entry at 600 seconds, the exit at 59 seconds is still
    // measured from 08:00. It is one second short, and 60 seconds is just enough.
    const struct {
        Passage passage;
        DateTime at;
        QString refusal;
    } steps[]{
        {Passage::exit, eight, "Żeby WYJŚĆ należy najpierw WEJŚĆ"},
        {Passage::entry, eight, ""},
        {Passage::entry, eight.plus_seconds(600), "Żeby WEJŚĆ należy najpierw WYJŚĆ"},
        {Passage::exit, eight.plus_seconds(59),
         "Pomiędzy zapisami tego samego użytkownika musi upłynąć co najmniej "
         "jedna minuta"},
        {Passage::exit, eight.plus_seconds(60), ""},
        {Passage::exit, eight.plus_seconds(3600), "Żeby WYJŚĆ należy najpierw WEJŚĆ"},
        {Passage::entry, eight.plus_seconds(3600), ""},
    };
    for (const auto& [passage, at, refusal] : steps) {
        const auto recorded = pass("ANNA", passage, at);
        // An empty refusal in the table stands for an accepted step.
        EXPECT_EQ(recorded ? QString() : recorded.refusal().text, refusal) << at.text().toStdString();
        if (!recorded) {
            EXPECT_EQ(recorded.refusal().seconds, 5);
        }
    }
    // Three of the seven steps were accepted.
    EXPECT_THAT(records(), ElementsAre("ANNA I 08:00:00", "ANNA O 08:01:00", "ANNA I 09:00:00"));
}

TEST_F(Attendance, AnEntryLeftOpenYesterdayNeitherLetsTheUserOutTodayNorKeepsTheUserOut)
{
    ASSERT_TRUE(pass("ANNA", Passage::entry, DateTime(day.plus_days(-1), 8)));
    // Turns are judged within one day. Yesterday's open entry does not count as being in, so the
    // exit is refused and a new entry accepted.
    EXPECT_EQ(pass("ANNA", Passage::exit, eight).refusal().text, "Żeby WYJŚĆ należy najpierw WEJŚĆ");
    EXPECT_TRUE(pass("ANNA", Passage::entry, eight));
    // Another user's record is no reason to wait.
    EXPECT_TRUE(pass("JAN", Passage::entry, eight));
}

TEST_F(Attendance, TheDaysListNamesTheUsersAndTheLastTenAreTheNewest)
{
    {
        Transaction transaction = book.write();
        // Only ANNA has a name in the book. Its trailing blank must not double the space in "Anna
        // Nowak", and OLA is listed by login.
        book.insert(KODY, {.kod = "ANNA", .imie = "Anna ", .nazwisko = "Nowak"});
        transaction.commit();
    }
    ASSERT_TRUE(pass("ANNA", Passage::entry, DateTime(day.plus_days(-1), 8)));
    ASSERT_TRUE(pass("ANNA", Passage::entry, eight));
    ASSERT_TRUE(pass("OLA", Passage::entry, eight.plus_seconds(30)));
    ASSERT_TRUE(pass("ANNA", Passage::exit, eight.plus_seconds(3600)));
    ASSERT_TRUE(pass("ANNA", Passage::entry, DateTime(day.plus_days(1), 8)));

    const auto lines = ref_ob(store, book, day);
    // Five passages are stored, but those of the day before and the day after are left out. Each
    // passage has a line of its own, so the exit at 09:00 comes with an empty entry time.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].name, "Anna Nowak");
    EXPECT_EQ(lines[0].entry, "08:00:00");
    EXPECT_EQ(lines[1].name, "OLA");
    EXPECT_EQ(lines[2].exit, "09:00:00");
    EXPECT_EQ(lines[2].entry, "");
    EXPECT_THAT(admin_opc(store), testing::SizeIs(5));

    // Twelve pairs make 24 passages from 08:02 to 08:25. The last ten start at 08:16 and are given
    // oldest first.
    for (int minute = 2; minute <= 24; minute += 2) {
        ASSERT_TRUE(pass("JAN", Passage::entry, DateTime(day.plus_days(2), 8, minute)));
        ASSERT_TRUE(pass("JAN", Passage::exit, DateTime(day.plus_days(2), 8, minute + 1)));
    }
    const auto last = admin_opc(store);
    ASSERT_EQ(last.size(), 10u);
    EXPECT_EQ(last.front().czas, DateTime(day.plus_days(2), 8, 16));
    EXPECT_EQ(last.back().czas, DateTime(day.plus_days(2), 8, 25));
}

TEST_F(Attendance, AStoreThatCannotBeWrittenIsNamedAndKeepsNothing)
{
    // Declared outside the block so that the result can be checked once the disk limit has been
    // lifted.
    std::optional<Result<>> refused;
    {
        const auto full = disk_of(0);
        refused = pass("ANNA", Passage::entry, eight);
    }
    ASSERT_FALSE(*refused);
    EXPECT_THAT(refused->refusal().text, HasText(FamilyStore::file_in(root.path())));
    EXPECT_THAT(records(), IsEmpty());
}

} // namespace
} // namespace qal
