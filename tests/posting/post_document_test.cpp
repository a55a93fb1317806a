/*
 * Posts typed lines as one journal document and checks all that this changes: the journal, the
 * account figures, the symbol's counter, the register link, the station and the posting lock. The
 * lines wait in a Station, which one process holds at a time, while the header comes from the
 * test. A success empties the station; a refusal or a failed write leaves its lines for another
 * attempt. The later tests cover changes by a second copy of the program and the life of a
 * station.
 */
#include "posting/post_document.h"

#include "ledger/accounts.h"
#include "ledger/journal_edits.h"
#include "ledger/month_close.h"
#include "ledger/station_marker.h"
#include "platform/files/files.h"
#include "platform/values/error.h"
#include "posting/posting_lock.h"
#include "shell/seeds.h"
#include "support/ledger_test.h"
#include "support/outside.h"

#include <QDir>
#include <QFileInfo>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class PostDocument : public LedgerTest {
protected:
    PostDocument()
    {
        seed_book(book);
        add_accounts({"130", "201", "201-0001", "401"});
    }
    void type(const std::vector<TestLine>& lines)
    {
        for (const TestLine& line : lines)
            station->append({{.konto = fill_knt(line.konto), .strona = line.strona, .kwota = line.kwota}});
    }
    // Keeps the accepted date even when the key is a refusal, since the two results are
    // independent.
    Result<JournalKey> post()
    {
        Posting posting = post_document(book, year, user, clock, *station, header);
        if (!posting.accepted_date.is_empty())
            glob_data = posting.accepted_date;
        return posting.key;
    }

    const std::vector<TestLine> balanced{{"401", "WN", 100_zl}, {"130", "MA", 100_zl}};
    const Clock clock{"2025.04.02 12:00:00"_time};
    const User user{.has_user = "ANNA", .has_prac = 7};
    // Claimed while members are initialised, so book and clock must already exist; the number 3
    // becomes the station part of the journal keys below.
    std::unique_ptr<Station> station = Station::claim(book, 3, clock.now());
    DocumentHeader header{.data = "2025.03.14"_date,
                          .symbol = "PK",
                          .dokument = "1/03",
                          .z_dnia = "2025.03.10"_date,
                          .time_rej = "2025.04.02 11:55:00"_time};
    Date glob_data;
};

TEST_F(PostDocument, WritesTheJournalTheFiguresTheCounterAndTheRegisterLink)
{
    // Positions count per station: the new document follows 11 of station 3 and ignores 50 of
    // station 4.
    write_document(book, {2025, 3, 3, 11}, {{"130", "WN", 0_zl}});
    write_document(book, {2025, 3, 4, 50}, {{"130", "WN", 0_zl}});
    header.typ_rej = "Z";
    header.entry = {2, 5, header.time_rej};
    // The link is found by register, position and registration time, so all three agree with
    // header.entry.
    book.insert(R_ZAKUP, {.rejestr = 2, .pozycja = 5, .p_zap = 1, .time_rej = header.time_rej});
    type({{"401", "WN", 100_zl}, {"401", "WN", 9_zl}});
    station->remove(2);
    // The position and the document number in this line must give way to those of the posted
    // document.
    station->append({{.rodzaj = "R",
                      .konto = "201-0001"_account,
                      .strona = "MA",
                      .kwota = 100_zl,
                      .dokument_k = "F 7",
                      .stat_roz = "F",
                      .kat_1 = "BIURO",
                      .pozycja = 99,
                      .dokument = "pasted"}});

    const auto posted = post();

    ASSERT_EQ(*posted, (JournalKey{2025, 3, 3, 12}));
    // The external id joins year and month, station and position: 202503, 03, 000012. The record
    // number is 4 because two lines were written above and this document adds two.
    const Zapis expected{.rok = 2025,
                         .miesiac = 3,
                         .stanowisko = 3,
                         .pozycja = 12,
                         .zapis = 2,
                         .data = header.data,
                         .numer = 1,
                         .symbol = "PK",
                         .dokument = "1/03",
                         .z_dnia = header.z_dnia,
                         .dokument_k = "F 7",
                         .kwota = 100_zl,
                         .konto = "201-0001"_account,
                         .rodzaj = "R",
                         .strona = "MA",
                         .data_rej = clock.today(),
                         .uzytkownik = "ANNA",
                         .kat_1 = "BIURO",
                         .time_rej = header.time_rej,
                         .time_upd = header.time_rej,
                         .prac_upd = 7,
                         .ext_id = "202503-03000012",
                         .recno = 4};
    EXPECT_THAT(document_lines(book, *posted).all(), ElementsAre(Field(&Zapis::kwota, 100_zl), expected));
    // The line went to 201-0001, and its amount must also show on the parent 201.
    EXPECT_EQ(figures("201").miesiac.ma, 100_zl);
    EXPECT_EQ(book.rows(symbole).key("PK").first()->numer, 1);
    EXPECT_EQ(fun_isrej(book, *posted), "Z");
    EXPECT_THAT(station->lines(), IsEmpty());
    EXPECT_EQ(posting_lock_holder(book), 0);
    EXPECT_EQ(glob_data, header.data);
}

TEST_F(PostDocument, EachRefusalLeavesTheLinesAndTheJournalAlone)
{
    // Each case spoils one thing and names the message and the field to mend. An account with
    // others beneath it, such as 201, is refused just like the unknown 999.
    const struct {
        const char* message;
        RefusedField field;
        std::vector<TestLine> lines;
        std::function<void()> spoil = [] {};
    } cases[] = {
        {"Aktywny miesiąc to: MARZEC   2025 roku", &DocumentHeader::data, balanced,
         [&] { header.data = "2025.05.01"_date; }},
        {"poprawną datę", &DocumentHeader::data, balanced, [&] { header.data = "2024.03.14"_date; }},
        {"poprawną datę", &DocumentHeader::data, balanced, [&] { header.data = {}; }},
        {"poprawną datę", &DocumentHeader::data, balanced,
         [&] {
             // The loop restores the header but not the year, so later cases run with a fiscal
             // year that ends in March; their dates lie in March and still pass.
             year.last = {2025, 3};
             header.data = "2025.04.01"_date;
         }},
        {"chociaż parę dekretów", &Dokum::konto, {}},
        {"Błędne konto: (201-0000-000000)  popraw...", &Dokum::konto, {{"401", "WN", 1_zl}, {"201", "MA", 1_zl}}},
        {"Błędne konto: (999-0000-000000)", &Dokum::konto, {{"999", "WN", 1_zl}}},
        {"albo WN, albo MA", &Dokum::strona, {{"401", "WN", 1_zl}, {"130", "XX", 1_zl}}},
        {"niezbilansowany", &Dokum::kwota, {{"401", "WN", 1_zl}, {"130", "MA", 0.99_zl}}},
        {"Niewłaściwy symbol", &DocumentHeader::symbol, balanced, [&] { header.symbol = "P"; }},
        {"Niezdefiniowany dokument", &DocumentHeader::dokument, balanced, [&] { header.dokument = " "; }},
        {"Chwilowy brak dostępu", {}, balanced, [&] { book.set(book.rows(BLOK), &Blok::stanowisko, 9); }},
    };
    const DocumentHeader sound = header;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.message);
        header = sound;
        station->clear();
        type(expected.lines);
        // Runs after the header and the lines are set up, or its change would be overwritten.
        expected.spoil();

        const auto posted = post();

        ASSERT_THAT(refusal_text(posted), HasText(expected.message));
        EXPECT_EQ(posted.refusal().field, expected.field);
        EXPECT_THAT(journal(), IsEmpty());
        EXPECT_THAT(station->lines(), SizeIs(expected.lines.size()));
    }
    // The last case left the lock with station 9: a refused posting must not free a lock that
    // another station holds.
    EXPECT_EQ(posting_lock_holder(book), 9);
    release_posting_lock(book, clock.now());
    // Nothing but the lock is changed since that refusal, so the kept lines now post.
    EXPECT_TRUE(post());
}

TEST_F(PostDocument, AcceptsTheDateOnceItAndTheLinesPassEvenIfTheHeaderOrTheLockRefuses)
{
    type(balanced);
    header.symbol = "P";
    // The date is accepted although the symbol is refused, so the caller can remember it for the
    // next document.
    EXPECT_EQ(post_document(book, year, user, clock, *station, header).accepted_date, header.data);

    header.symbol = "PK";
    book.set(book.rows(BLOK), &Blok::stanowisko, 9);
    const Posting locked_out = post_document(book, year, user, clock, *station, header);
    EXPECT_THAT(refusal_text(locked_out.key), HasText("Chwilowy brak dostępu"));
    EXPECT_EQ(locked_out.accepted_date, header.data);

    header.data = "2025.05.01"_date;
    EXPECT_TRUE(post_document(book, year, user, clock, *station, header).accepted_date.is_empty());
}

TEST_F(PostDocument, ADeletedDocumentKeepsItsPositionForWhatPointsAtItAndForItsRestoring)
{
    write_document(book, {2025, 3, 3, 1}, {{"130", "WN", 1_zl}, {"401", "MA", 1_zl}}, "FZ");
    const Zapis deleted = journal().front();
    // A deleted document still occupies position 1, so the new one gets 2, and restoring the old
    // one later cannot collide with it.
    ASSERT_TRUE(mark_document(book, deleted, true));
    type(balanced);

    ASSERT_EQ(*post(), (JournalKey{2025, 3, 3, 2}));

    ASSERT_TRUE(mark_document(book, deleted, false));
    EXPECT_THAT(document_lines(book, {2025, 3, 3, 1}).all(),
                ElementsAre(Field(&Zapis::symbol, "FZ"), Field(&Zapis::symbol, "FZ")));
}

TEST_F(PostDocument, HeedsAMonthThatAnotherCopyClosed)
{
    // A second Book on the same folder closes March. The first must notice this when posting and
    // refuse the March date.
    Book other_copy(book.folder());
    ASSERT_TRUE(kon_m(other_copy, year, {2025, 3}));
    type(balanced);
    EXPECT_THAT(refusal_text(post()), HasText("KWIECIEŃ"));

    header.data = "2025.04.01"_date;
    ASSERT_TRUE(post());
    EXPECT_EQ(figures("401").miesiac.wn, 100_zl);
}

TEST_F(PostDocument, AFailedWriteUndoesEverythingAndFreesTheLock)
{
    // Fills the credit figure to its largest value, so adding 100.00 fails in the middle of the
    // write, after the checks have passed.
    book.set(book.rows(konta).key("130"_account), &Konto::miesiac_ma, 9999999999999.99_zl);
    type(balanced);

    EXPECT_THROW((void)post(), Error);

    EXPECT_THAT(journal(), IsEmpty());
    EXPECT_THAT(station->lines(), SizeIs(2));
    EXPECT_EQ(book.rows(symbole).key("PK").first()->numer, 0);
    EXPECT_EQ(posting_lock_holder(book), 0);
}

TEST_F(PostDocument, AStationIsHeldByOneProcessAndItsLinesOutliveACrash)
{
    OtherProcess other([&](const auto& stand_still) {
        Book its_book(book.folder());
        const auto held = Station::claim(its_book, 7, clock.now());
        held->append({{.kwota = 1_zl}, {.kwota = 2_zl}, {.kwota = 3_zl}});
        held->remove(1);
        stand_still();
    });
    // The claim fails while the holder is alive and succeeds after its death, although the marker
    // is still there.
    EXPECT_FALSE(Station::claim(book, 7, {}));
    EXPECT_EQ(read_file(station_marker(book, 7)), "2025.04.02 12:00:00");
    other.kill();

    station = Station::claim(book, 7, clock.now());
    ASSERT_TRUE(station);
    const auto line = [](int rekord, Amount kwota) {
        return AllOf(Field(&Dokum::rekord, rekord), Field(&Dokum::kwota, kwota));
    };
    EXPECT_FALSE(station->replace(1, {}));
    EXPECT_TRUE(station->replace(3, {.kwota = 4_zl}));
    EXPECT_THAT(station->lines(), ElementsAre(line(2, 2_zl), line(3, 4_zl)));
    station->compact();
    station->negate_amounts();
    EXPECT_THAT(station->lines(), ElementsAre(line(1, -2_zl), line(2, -4_zl)));

    station.reset();
    EXPECT_FALSE(file_exists(station_marker(book, 7)));
}

TEST_F(PostDocument, AStationLetGoInAYearSwappedForAnotherUsersLinkRemovesNoMarkerThere)
{
    station = Station::claim(book, 7, clock.now());
    ASSERT_TRUE(station);
    const QString year = book.folder();
    const QString theirs = year + ".theirs";
    make_folder(theirs);
    // A file with the marker's own name now waits where the old path leads once the folder is
    // swapped.
    replace_file(theirs + "/" + QFileInfo(station_marker(book, 7)).fileName(), "theirs");
    ASSERT_TRUE(QDir().rename(year, year + ".moved"));
    link_of_another_user(theirs, year);

    // Letting go must not follow the link and delete the file of that name in the other folder.
    station.reset();
    EXPECT_THAT(QDir(theirs).entryList(QDir::Files), ElementsAre(QFileInfo(station_marker(book, 7)).fileName()));
    // Removes the link and puts the real folder back under its name.
    remove_file(year);
    ASSERT_TRUE(QDir().rename(year + ".moved", year));
}

} // namespace
} // namespace qal
