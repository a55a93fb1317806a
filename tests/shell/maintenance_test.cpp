/*
 * Exercises the upkeep of a year's book on real files: verification, reindexing, repair, the start
 * of a new year, the import of base data and the SQL console. The Maintenance fixture gives a
 * temporary year folder, and its tests alter or damage QAL.DBC from outside, through the sqlite3
 * tool or as raw bytes, before they call the code under test. What matters as much as success is
 * that a failed run leaves the file as it was.
 */
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/store/schema.h"
#include "platform/values/error.h"
#include "shell/console.h"
#include "shell/new_year.h"
#include "shell/repair.h"
#include "shell/seeds.h"
#include "shell/settings/general_settings.h"
#include "shell/settings/settlement_settings.h"
#include "shell/structure.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "shell/tables/journal.h"
#include "shell/tables/users.h"
#include "shell/user.h"
#include "shell/version.h"
#include "shell/working_root.h"
#include "support/book_test.h"
#include "support/outside.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Account cash("100-0000-000000");

class Maintenance : public testing::Test {
protected:
    Maintenance() { make_folder(folder); }

    // The outside tool shows the file as it lies on disk, independently of the code under test.
    // Columns come back divided by a bar.
    QString sqlite(const QString& statement) const { return run_tool("sqlite3", {file, statement}).trimmed(); }
    bool is_stamped() const { return bool(check_ver(folder)); }

    void fill_journal(int lines) const
    {
        Book book = new_book(folder, {2025, 3});
        Transaction transaction = book.write();
        for (int line = 1; line <= lines; ++line)
            book.insert(ZAPISY, {.pozycja = line, .opis = QString("wiersz nr %1.").arg(line)});
        transaction.commit();
    }

    /// Wipes the page of the file that holds this text.
    void wipe_page_with(const QByteArray& text) const
    {
        QByteArray bytes = read_file(file);
        const qsizetype at = bytes.lastIndexOf(text);
        ASSERT_GE(at, 0);
        // Whole-number division finds the start of the page: an offset of 10000 gives 2 * 4096 =
        // 8192. As many bytes go in as come out, so the other pages keep their places.
        replace_file(file, bytes.replace(at / 4096 * 4096, 4096, QByteArray(4096, '\xFF')));
    }

    // Members are initialised in the order of their declaration. folder needs root and file needs
    // folder, so the three must stay in this order.
    QTemporaryDir root;
    QString folder = root.filePath("2025");
    QString file = folder + "/QAL.DBC";
};

TEST_F(Maintenance, VerificationBuildsANewBookAndConvertsAChangeOfTheSameSize)
{
    wer_struc(folder, Validation::on);
    // These are the counts of the catalogue, 82 tags and 75 tables, with one index to a tag.
    EXPECT_EQ(sqlite("SELECT type, count(*) FROM sqlite_schema GROUP BY 1"), "index|82\ntable|75");
    EXPECT_TRUE(is_stamped());

    // kurs_sr is remade with four decimals where the book has six, so 42512 means 4.2512 and must
    // become 4251200. The USD row is marked as deleted and is not carried over. Reindexing does
    // not convert columns and has to refuse this file.
    sqlite("DROP TABLE KSP; ALTER TABLE TAB_KUR DROP COLUMN kurs_sr; ALTER TABLE TAB_KUR ADD kurs_sr INTEGER(17,4);"
           "INSERT INTO TAB_KUR(waluta, kurs_sr, deleted) VALUES ('USD', 1, 1), ('EUR', 42512, 0)");
    EXPECT_EQ(reindex(folder).refusal().title, "Ta opcja niestety nie wystarczyła");
    wer_struc(folder, Validation::on);
    EXPECT_EQ(sqlite("SELECT waluta, kurs_sr FROM TAB_KUR"), "EUR|4251200");
    EXPECT_TRUE(reindex(folder));
    EXPECT_EQ(sqlite("SELECT type, count(*) FROM sqlite_schema GROUP BY 1"), "index|82\ntable|75");
}

TEST_F(Maintenance, ABookOlderThanATableIsReindexedAndRepairedWithoutALossReported)
{
    wer_struc(folder, Validation::on);
    sqlite("DROP TABLE PLIKI_KS");
    EXPECT_TRUE(reindex(folder));
    EXPECT_EQ(sqlite("SELECT type, count(*) FROM sqlite_schema GROUP BY 1"), "index|82\ntable|75");

    sqlite("DROP TABLE PLIKI_KS");
    // A table that is absent from the file has no rows to lose, so the repair must not name it as
    // incomplete.
    EXPECT_THAT(repair_book(folder, {}).incomplete, IsEmpty());
    EXPECT_EQ(sqlite("SELECT type, count(*) FROM sqlite_schema GROUP BY 1"), "index|82\ntable|75");
}

TEST_F(Maintenance, AVerificationThatCannotFinishLeavesTheBookUnchangedAndUnstamped)
{
    {
        // Verification needs the book to itself, which this opening prevents until the block ends.
        const Book in_use = new_book(folder, {2025, 3});
        EXPECT_THROW(wer_struc(folder, Validation::on), Error);
    }
    // The extra column forces a conversion, and the eighteen digits in kurs_sr make that
    // conversion fail. The file must then match its earlier bytes exactly.
    sqlite("ALTER TABLE TAB_KUR ADD extra TEXT(1); INSERT INTO TAB_KUR(kurs_sr) VALUES (999999999999999999)");
    const QByteArray before = read_file(file);
    EXPECT_THROW(wer_struc(folder, Validation::on), Error);
    EXPECT_TRUE(read_file(file) == before);

    // These bytes are no database. Verification, reindexing and repair must each report that and
    // leave them in place.
    replace_file(file, QByteArray(5000, 'x'));
    EXPECT_THROW(wer_struc(folder, Validation::off), Error);
    EXPECT_EQ(reindex(folder).refusal().title, "Ta opcja niestety nie wystarczy - 2");
    EXPECT_THROW(repair_book(folder, {}), Error);
    EXPECT_TRUE(read_file(file) == QByteArray(5000, 'x'));
    EXPECT_FALSE(is_stamped());
}

TEST_F(Maintenance, VerificationAdoptsAYearKeptAsDbfTables)
{
    write_dbf(folder + "/konta.dbf", std::vector{Konto{.konto = cash, .opis = "Kasa główna", .saldo_wn = 12.30_zl}});
    write_dbf(file, std::vector<Nazwa>());
    // QAL.DBC is itself in DBF form here. Its bytes are kept to show that the failed run leaves it
    // alone and that the successful one moves it to the .OLD file.
    const QByteArray container = read_file(file);

    replace_file(folder + "/ZAPISY.DBF", "cut short");
    EXPECT_THROW(wer_struc(folder, Validation::on), Error);
    EXPECT_EQ(read_file(file), container);

    remove_file(folder + "/ZAPISY.DBF");
    wer_struc(folder, Validation::on);
    EXPECT_EQ(sqlite("SELECT opis, saldo_wn FROM KONTA"), "Kasa główna|1230");
    EXPECT_EQ(read_file(file + ".OLD"), container);
}

TEST_F(Maintenance, RepairSavesTheRowsOnBothSidesOfTheDamageAndNamesTheLoss)
{
    fill_journal(600);
    wipe_page_with("wiersz nr 300.");
    const QByteArray damaged = read_file(file);
    EXPECT_THROW(wer_struc(folder, Validation::on), Error);

    const Repair repair = repair_book(folder, "2025.03.14 12:00:05"_time);
    // 12:00:05 is 43205 seconds after midnight, and the name of the backup carries the last four
    // digits.
    EXPECT_EQ(repair.backup, folder + "/QAL_3205.DBC");
    EXPECT_TRUE(read_file(repair.backup) == damaged);
    EXPECT_THAT(repair.incomplete, ElementsAre("ZAPISY"));

    const Book book(folder);
    const auto lines = book.rows(ZAPISY).all();
    EXPECT_THAT(integrity_faults(book), IsEmpty());
    EXPECT_EQ(book.active_month(), (Month{2025, 3}));
    EXPECT_TRUE(std::ranges::is_sorted(lines, {}, &Zapis::pozycja));
    EXPECT_GT(lines.size(), 540u);
    EXPECT_EQ(lines.back().pozycja, 600);
}

TEST_F(Maintenance, OnlyTheNewestForcedYearIsTakenAndYearsOutOfRangeAreRefused)
{
    const WorkingRoot working{.p_main = root.path()};
    for (const char* name : {"2021.TXT", "2023.txt", "2014.TXT"})
        replace_file(root.filePath(name), "");
    // A year once returned is not offered again, so repeated calls step down from the newest. 2014
    // is not returned at all.
    EXPECT_EQ(take_forced_year(working, 2025), 2023);
    EXPECT_EQ(take_forced_year(working, 2025), 2021);
    EXPECT_EQ(take_forced_year(working, 2025), std::nullopt);

    // The bounds 1990 and 2050 are themselves allowed. 2025 lies between them but gives false,
    // because the fixture has already made its folder.
    for (const auto& [year, made] : {std::pair{1989, false}, {1990, true}, {2025, false}, {2050, true}, {2051, false}})
        EXPECT_EQ(bool(create_year_folder(working, year)), made) << year;
}

TEST_F(Maintenance, ANewYearTakesInterestPeriodsOnlyFromATableOfTheYearBeforeAndKeepsItsOwn)
{
    const WorkingRoot working{.p_main = root.path()};
    const QString before = working.year_folder(2030), next = working.year_folder(2031);
    make_folder(before);
    make_folder(next);
    take_over_interest_periods(working, 2031);
    EXPECT_FALSE(file_exists(settings_path<InterestSettings>(next)));

    InterestSettings kept, own;
    kept.periods[0].ods_pr = Decimal<2>::from_units(900);
    own.periods[0].ods_pr = Decimal<2>::from_units(700);
    save_settings(before, kept);
    save_settings(next, own);
    take_over_interest_periods(working, 2031);
    EXPECT_EQ(load_settings<InterestSettings>(next).periods[0].ods_pr, own.periods[0].ods_pr);
}

using BaseDataImport = BookTest;

TEST_F(BaseDataImport, ReplacesSeedsKeepsUsersClearsFiguresAndNamesAMissingTable)
{
    Book last_year = new_book(root.filePath("2024"), {2024, 12});
    last_year.insert(SYMBOLE, {.symbol = "FS", .konto_br = cash});
    last_year.insert(TAB_KUR, {.waluta = "EUR", .kurs_sr = Decimal<6>::whole(5)});
    last_year.insert(KODY, {.kod = "ANNA", .imie = "Dawna"});
    last_year.insert(KONTA, {.konto = cash, .opis = "Kasa", .bilans_wn = 1_zl, .sli_new_ma = 2_zl});
    // One table is taken away so that the import has something to name while it still brings over
    // the others.
    last_year.sql("DROP TABLE KATEGOR").run();
    replace_file(last_year.file("deks.mem"), "folders");
    seed_book(book);
    book.insert(KODY, {.kod = "ANNA", .imie = "Obecna"});

    // The import runs twice to show that repeating it adds no rows: the EUR rates below sum to 5,
    // not to 10.
    for (int round = 0; round < 2; ++round)
        EXPECT_THAT(*import_base_data(book, last_year.folder(), {}), ElementsAre("KATEGOR"));
    EXPECT_EQ(book.rows(SYMBOLE).count(), 6);
    EXPECT_EQ(book.rows(symbole).key("FS").first()->konto_br, cash);
    EXPECT_EQ(book.rows(tab_kur1).key("EUR").sum(&TabKur::kurs_sr), Decimal<6>::whole(5));
    EXPECT_THAT(book.rows(KODY).all(), ElementsAre(testing::Field(&Kod::imie, "Obecna")));
    // The expected row leaves bilans_wn and sli_new_ma at their defaults, so the account comes
    // over without last year's figures.
    EXPECT_THAT(book.rows(KONTA).all(), ElementsAre(Konto{.konto = cash, .opis = "Kasa", .recno = 1}));
    EXPECT_EQ(read_file(book.file("DEKS.MEM")), "folders");
    EXPECT_FALSE(import_base_data(book, root.filePath("2023"), {}));
}

using Console = BookTest;

TEST_F(Console, RunsSqlAndProceduresAndReportsAFaultyLine)
{
    int calls = 0;
    const auto run = [&](const QString& line) { return run_console_line(book, {{"count", [&] { ++calls; }}}, line); };
    EXPECT_EQ(run("INSERT INTO NAZWY(opis) VALUES ('Łódź'), ('b');"), "Wykonano, zmienionych wierszy: 2");
    EXPECT_EQ(run("select recno, opis from nazwy"), "recno | opis\n1 | Łódź\n2 | b");
    EXPECT_EQ(run(" COUNT "), "");
    EXPECT_EQ(calls, 1);
    for (const char* faulty : {"nonsense", "", "BEGIN IMMEDIATE", "DELETE FROM NAZWY; SELECT 1"})
        EXPECT_THAT(run(faulty), HasText("Błąd: ")) << faulty;
    // Had BEGIN IMMEDIATE been let through, the book would still be locked for writing and this
    // insert through a second opening would fail.
    EXPECT_NO_THROW(Book(book.folder()).insert(NAZWY, {}));
    // Two rows come from the first insert and one from the second opening, so the DELETE in the
    // two-statement line removed nothing.
    EXPECT_EQ(book.rows(NAZWY).count(), 3);
}

TEST_F(Console, RefusesASecondProcedureUnderOneNameAndKeepsTheFirst)
{
    int first = 0;
    ConsoleProcedures procedures{{"count", [&] { ++first; }}};
    EXPECT_THROW(procedures.add("count", [] {}), Error);
    EXPECT_THROW((ConsoleProcedures{{"twice", [] {}}, {"twice", [] {}}}), Error);
    run_console_line(book, procedures, "count");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(run_console_line(book, procedures, "?"), "count");
}

TEST_F(Console, RefusesANameThatNoLineCouldCall)
{
    ConsoleProcedures procedures;
    // A typed COUNT with blanks around it calls the procedure count, so lines are matched trimmed
    // and in small letters. A name with a capital could not be reached that way, and neither an
    // empty name nor one with a blank is accepted.
    for (const char* unreachable : {"", "Count", "count all"})
        EXPECT_THROW(procedures.add(unreachable, [] {}), Error) << unreachable;
    EXPECT_EQ(run_console_line(book, procedures, "?"), "");
}

// The login is trimmed, but its case counts. A blank login must not match the equally blank
// has_user of nobody, and a user without has_imie is refused even when the login fits.
TEST(ConsoleGate, LetsInTheLoggedInConsoleUserAloneAndNobodyWhileTheLoginIsBlank)
{
    const User console_user{.has_user = "QXWZ", .has_imie = "Jan"};
    const User other{.has_user = "ABCD", .has_imie = "Ewa"};
    const User nobody;
    const User nameless{.has_user = "QXWZ"};
    const struct {
        const User& user;
        const char* login;
        bool let_in;
    } cases[]{
        {console_user, "QXWZ", true}, {console_user, " QXWZ ", true},
        {other, "QXWZ", false},       {console_user, "qxwz", false},
        {nobody, "", false},          {nobody, "   ", false},
        {other, "", false},           {nobody, "QXWZ", false},
        {nameless, "QXWZ", false},
    };
    for (const auto& [user, login, let_in] : cases)
        EXPECT_EQ(is_console_user(user, GeneralSettings{.std_kons_id = login}), let_in)
            << user.has_user.toStdString() << " / [" << login << ']';
}

} // namespace
} // namespace qal
