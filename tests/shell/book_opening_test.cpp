/*
 * Checks what happens to a folder and its book between entering the year and having its state in
 * memory. The fixture keeps its own connection, book, to prepare and inspect the data, while
 * context opens the same folder as the program would. The steps in open() depend on each other and
 * run in a fixed order, and several tests run them twice to show that a second opening adds
 * nothing and overwrites nothing.
 */
#include "platform/files/files.h"
#include "platform/store/schema.h"
#include "shell/book_opening.h"
#include "shell/context.h"
#include "shell/error_log.h"
#include "shell/month_file.h"
#include "shell/seeds.h"
#include "shell/settings/family_settings.h"
#include "shell/start_up.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "shell/tables/journal.h"
#include "shell/tables/posting_files.h"
#include "shell/version.h"
#include "support/book_test.h"
#include "support/outside.h"

namespace qal {
namespace {

using testing::ElementsAre;

class BookOpening : public BookTest {
protected:
    // Takes the steps of a start in order: common settings, year folder, book, active month, then
    // the state of the year. A failed ASSERT leaves only this function, so the calling test still
    // goes on to its own expectations.
    void open()
    {
        comm_ini(context);
        ASSERT_TRUE(enter_year_folder(context, book.folder()));
        ASSERT_TRUE(open_all(context));
        ASSERT_TRUE(settle_active_month(context.book()));
        load_year_state(context);
    }

    // Keeps the order in which list_files gives the names, and the tests compare that order as
    // well.
    static QStringList names_in(const QString& folder, const QString& wildcard = "*")
    {
        QStringList names;
        for (const FileEntry& file : list_files(folder, wildcard))
            names << file.name;
        return names;
    }

    // Joins the symbol with its typ_rej, so an entry that has one reads longer than its bare
    // symbol; "FV" inserted without one stays "FV".
    QStringList symbols() const
    {
        QStringList codes;
        book.rows(SYMBOLE).for_each([&](const Symbol& symbol) { codes << symbol.symbol + symbol.typ_rej; });
        return codes;
    }

    // Drives and key lie under the test's own root, so nothing outside it is touched, and the
    // clock stands still at a day in March 2025, which settles the proposed year.
    Context context{.paths = Paths(root.filePath("drives")),
                    .clock = Clock("2025.03.14 10:00:00"_time),
                    .secrets = UserSecrets(root.filePath("key")),
                    .root = {.p_main = root.path()}};
};

TEST_F(BookOpening, GivesANewFolderItsFilesAndSeeds)
{
    make_folder(book.file("doks"));
    // Opening clears spreadsheets and batch files from the work folder and leaves the rest, so
    // only c.txt remains. The capitals in "a.BAT" show that the case of the ending does not
    // matter.
    for (const char* name : {"a.BAT", "b.xls", "c.txt"})
        replace_file(book.file("doks") + '/' + name, "");
    open();

    EXPECT_THAT(names_in(root.path(), "*.MEM"),
                ElementsAre("CRM_KAT.MEM", "OPST.MEM", "STK.MEM", "TAB_KUR.MEM", "WALUTY.MEM"));
    EXPECT_THAT(names_in(book.folder(), "*.MEM"),
                ElementsAre("ALG.MEM", "KOLORY.MEM", "KSP_DEF.MEM", "MIESIAC.MEM", "NAL.MEM", "ODS_STW.MEM", "ROK.MEM",
                            "STD.MEM", "TRNS.MEM", "VTST.MEM"));
    EXPECT_THAT(names_in(book.file("doks")), ElementsAre("c.txt"));
    EXPECT_TRUE(folder_exists(root.filePath("drives/c/temp")));
    EXPECT_EQ(context.fiscal_year, FiscalYear::calendar(2025));
    EXPECT_EQ(load_settings<InterestSettings>(book.folder()).periods[4].ods_do, "2003.09.24"_date);

    // A second opening must find the seeds in place: the symbols are not doubled and BLOK still
    // has its single row.
    open();
    EXPECT_THAT(symbols(), ElementsAre("BO", "RK", "WB", "PK", "FZZ", "FSS"));
    EXPECT_THAT(context.tb_wal, ElementsAre("PLN", "EUR", "PLN", "USD"));
    EXPECT_EQ(book.rows(BLOK).count(), 1);
}

TEST_F(BookOpening, RefusesToClearAWorkFolderThatLinksToAnotherUsersFiles)
{
    const QString others = root.filePath("others");
    make_folder(others);
    replace_file(others + "/a.xls", "");
    ASSERT_TRUE(QFile::link(others, book.file("doks")));
    // The steps are called one by one because the exception is expected from open_all alone.
    comm_ini(context);
    ASSERT_TRUE(enter_year_folder(context, book.folder()));
    EXPECT_THROW(open_all(context), Error);
    // This file has an ending that the clearing removes, so it would be gone if the link were
    // followed.
    EXPECT_THAT(names_in(others), ElementsAre("a.xls"));
}

TEST_F(BookOpening, TheErrorLogIsNotWrittenThroughALink)
{
    const QString others = root.filePath("others.txt");
    replace_file(others, "theirs");
    ASSERT_TRUE(QFile::link(others, error_log_in(root.path())));
    log_error(error_log_in(root.path()), Error(ErrorKind::io, "Awaria."), context.clock.now());
    EXPECT_EQ(read_file(others), "theirs");
}

// A table with rows of its own is not filled with the full set of seeds: beside "FV" only "BO" is
// added, and the two EUR rows give one entry after PLN. The tax number gets a searchable form
// without spaces and dashes, "PL 526-02-50" becoming "PL5260250".
TEST_F(BookOpening, CompletesAUsedBookOnceAndThenWritesNothing)
{
    book.insert(SYMBOLE, {.symbol = "FV"});
    book.insert(TAB_KUR, {.waluta = "EUR"});
    book.insert(TAB_KUR, {.waluta = "EUR", .data = "2025.01.02"_date});
    book.insert(ADR_KNT, {});
    book.insert(ADR_KNT, {.nazwa_1 = "Hurtownia", .nip = "PL 526-02-50"});
    open();
    EXPECT_THAT(symbols(), ElementsAre("FV", "BO"));
    EXPECT_THAT(context.tb_wal, ElementsAre("PLN", "EUR"));
    EXPECT_EQ(book.rows(ADR_KNT).last()->nip_0, "PL5260250");
    EXPECT_EQ(book.rows(ADR_KNT).last()->nazwa_1, "Hurtownia");

    // Held to the end of the test, so the book is locked for writing while the seeds are checked
    // again. The call can pass only if it finds nothing to write.
    const Transaction another_copy_posts = book.write();
    EXPECT_NO_THROW(seed_book(context.book()));
}

TEST_F(BookOpening, ABookFromBeforeTheRecordOfPostedFilesGetsItAndLosesNothing)
{
    book.insert(SYMBOLE, {.symbol = "FV"});
    // The row in SYMBOLE comes first and has to survive, which shows that the missing table is
    // added to the book without building it anew.
    book.sql("DROP TABLE PLIKI_KS").run();
    open();
    EXPECT_TRUE(has_table(book, "PLIKI_KS"));
    EXPECT_TRUE(has_index(book, pliki_ks));
    EXPECT_THAT(symbols(), ElementsAre("FV", "BO"));
    EXPECT_THAT(integrity_faults(book), testing::IsEmpty());
}

// PLIKI_KS is the table and pliki_ks its index, by which the kept row is found again under "ab".
// The row had no storno field, and gets it as false.
TEST_F(BookOpening, ARecordOfPostedFilesFromBeforeTheStornoWasToldApartGetsItsFieldAndKeepsItsRows)
{
    book.insert(PLIKI_KS, {.plik = "WB250314.QAL", .skrot = "ab", .time_rej = "2025.03.21 10:00:00"_time});
    book.sql("DROP INDEX ix_pliki_ks").run();
    book.sql("ALTER TABLE PLIKI_KS DROP COLUMN storno").run();
    open();
    EXPECT_TRUE(matches_definition(book, PLIKI_KS));
    EXPECT_TRUE(has_index(book, pliki_ks));
    const PlikKs kept = book.rows(pliki_ks).key("ab").first().value();
    EXPECT_EQ(std::tie(kept.plik, kept.time_rej, kept.storno),
              std::tuple("WB250314.QAL", "2025.03.21 10:00:00"_time, false));
}

TEST_F(BookOpening, OpensBesideACopyInTheMiddleOfAWrite)
{
    // Seeded beforehand so that the opening has nothing to write; otherwise it would need the lock
    // that the other process holds.
    seed_book(book);
    OtherProcess writing([&](const auto& stand_still) {
        Book other(book.folder());
        const Transaction transaction = other.write();
        other.insert(SYMBOLE, {.symbol = "FV"});
        // Stops with the transaction open and the new symbol not yet committed, and the opening
        // below has to succeed in that state.
        stand_still();
    });
    open();
    EXPECT_TRUE(context.open_book);
}

TEST_F(BookOpening, TheBooksMonthWinsOverItsFileUnlessItHasNone)
{
    // The file says February and the book March. The book wins, and the file is rewritten to
    // match.
    save_settings(book.folder(), MonthFile{{2025, 2}});
    EXPECT_TRUE(settle_active_month(book));
    EXPECT_EQ(load_settings<MonthFile>(book.folder()).month, (Month{2025, 3}));

    // With no month in the book the file decides, and it holds March because the first half of the
    // test wrote it there.
    book.set_active_month({});
    EXPECT_TRUE(settle_active_month(book));
    EXPECT_EQ(book.active_month(), (Month{2025, 3}));
}

TEST_F(BookOpening, ANewBookIsProposedFromTheEndsOfItsJournal)
{
    for (const Date day : {"2023.03.10"_date, "2023.01.01"_date, "2023.11.30"_date})
        book.insert(ZAPISY, {.data = day});
    EXPECT_EQ(propose_year_start(book, 2025), (YearStart{{{2023, 3}, {2023, 12}}, {2023, 11}}));
}

TEST_F(BookOpening, WildBoundsAreTamedForThisOpeningOnly)
{
    // Year 0 and month 13 cannot be used, so the calendar year 1990 stands in for them in memory.
    // The file keeps what it held.
    const FiscalYear wild{{0, 13}, {2024, 6}};
    save_settings(book.folder(), wild);
    open();
    EXPECT_EQ(context.fiscal_year, FiscalYear::calendar(1990));
    EXPECT_EQ(load_settings<FiscalYear>(book.folder()), wild);
}

TEST_F(BookOpening, TheYearsCopiesOfSettingsAreReadBack)
{
    save_settings(book.folder(), LineDescriptions{{"Czynsz"}});
    save_settings(book.folder(), CrmCategories{{"kontakt", "", "", "", "", "", "reklamacja"}});
    save_settings(book.folder(), MonthColours{{rgb(1, 2, 3)}});
    open();
    EXPECT_EQ(context.root_settings.descriptions.opst[0], "Czynsz");
    EXPECT_EQ(context.root_settings.crm_categories.op_kat[6], "reklamacja");
    EXPECT_EQ(context.settings.colours.fun_kol_mies(1), rgb(1, 2, 3));

    // Without the year's copy the standard description has to return; the "Czynsz" read before
    // must not linger in memory.
    remove_file(book.file("OPST.MEM"));
    load_year_state(context);
    EXPECT_EQ(context.root_settings.descriptions.opst[0], "Faktura sprzedaży");
}

// The file is read once and then deleted. Of its four values only those of the transfer family are
// taken, so has_status does not make the user an administrator and line_haslo stays as it was.
TEST_F(BookOpening, AOneShotTransferFileSetsOnlyItsFamilyAndLeavesNoPasswordInClear)
{
    const auto leave_file = [&](const char* server) {
        write_settings_values(book.file("transfer.mem"), {{"trans_serwer", QString(server)},
                                                          {"trans_haslo", QString("tajne")},
                                                          {"has_status", QString("A")},
                                                          {"line_haslo", QString()}});
    };
    leave_file("first");
    open();
    // A reference into the context, so the later openings can be checked through it without
    // fetching it again.
    const TransferSettings& transfer = context.settings.transfer;
    EXPECT_EQ(transfer.trans_od + '-' + transfer.trans_do, "20250101-20251231");
    EXPECT_EQ(context.secrets.reveal(transfer.trans_haslo), "tajne");
    EXPECT_FALSE(read_file(book.file("TRNS.MEM")).contains("tajne"));
    EXPECT_FALSE(context.user.is_administrator());
    EXPECT_EQ(context.installation.line_haslo, "^^^^");

    // The transfer settings have a file of their own by now, so a second transfer file changes
    // nothing but is deleted all the same.
    leave_file("second");
    open();
    EXPECT_EQ(transfer.trans_serwer, "first");
    EXPECT_FALSE(file_exists(book.file("transfer.mem")));

    // A password written in clear straight into the settings file is also encrypted by the next
    // opening.
    write_settings_values(book.file("TRNS.MEM"), {{"trans_haslo", QString("jawne")}});
    open();
    EXPECT_EQ(decrypt_wis(context.secrets, transfer.trans_haslo), "jawne");
    EXPECT_FALSE(read_file(book.file("TRNS.MEM")).contains("jawne"));
}

TEST_F(BookOpening, OnlyThisSeriesOfVersionsMayOpenABook)
{
    // The number before the letter has to agree: 1.70a is refused with the old version and its
    // date in the text, while 1.71b is let in and the file then says 1.71z.
    save_settings(book.folder(), BookVersion{"v.1.70a", "2020.01.01"});
    EXPECT_THAT(refusal_text(check_ver(book.folder())), HasText("Poprzednia wersja: v.1.70a z dnia: 2020.01.01"));

    save_settings(book.folder(), BookVersion{"v.1.71b", "2024.01.01"});
    EXPECT_TRUE(check_ver(book.folder()));
    EXPECT_EQ(load_settings(book.folder(), BookVersion{"", ""}).ver_nr, "v.1.71z");
}

// comm_ini picks the rates by the clock, with the change falling between the last day of 2010 and
// the first of 2011. The file lang.ger in the root overrides the date, as the same day gives other
// rates once it exists.
TEST_F(BookOpening, TheVatRatesFollowTheDateUnlessTheRootIsGerman)
{
    const auto rates_on = [&](Date day) {
        context.clock = Clock(DateTime(day));
        comm_ini(context);
        return context.vat_rates;
    };
    EXPECT_EQ(rates_on("2010.12.31"_date), (VatRates{22, 7, 3}));
    EXPECT_EQ(rates_on("2011.01.01"_date), (VatRates{23, 8, 5}));
    replace_file(root.filePath("lang.ger"), "");
    EXPECT_EQ(rates_on("2011.01.01"_date), (VatRates{19, 7, 0}));
}

} // namespace
} // namespace qal
