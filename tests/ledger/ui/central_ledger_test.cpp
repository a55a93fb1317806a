/*
 * Tests the additional options page, where component books are merged into a central ledger and
 * registers shared with sibling systems are set up and compared. Component books are built on the
 * test's drive c:, listed in the settings or typed in, and merged through the button, which
 * replaces the current book. A successful merge shows the new journal and ends the program once
 * its windows are closed, so checks made before and after that point differ. The register tests
 * leave the book's entries alone and look at saved settings and reports.
 */
#include "ledger/accounts.h"
#include "ledger/sibling_register.h"
#include "ledger/ui/journal_fixture.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "support/book_test.h"
#include "support/outside.h"

namespace qal {
namespace {

class CentralLedgerWindows : public JournalFixture {
protected:
    static constexpr auto merge = "Utwórz księgę centralną";

    /// A book on drive c: with one document of February, from 130 to 401.
    void make_component(const QString& folder, Amount debit, Amount credit)
    {
        Book component = new_book(drive_c(folder), {2025, 2});
        for (const auto& [account, side, amount] :
             {std::tuple{"401-0000-000000", "WN", debit}, {"130-0000-000000", "MA", credit}}) {
            component.insert(KONTA, {.konto = Account(account), .rodzaj = "X", .opis = folder});
            Zapis line{.data = "2025.02.10"_date, .symbol = "PK", .kwota = amount};
            JournalKey{2025, 2, 1, 1}.place(line, 1);
            line.konto = Account(account);
            line.strona = side;
            component.insert(ZAPISY, line);
        }
    }

    void open_options()
    {
        open_main_window();
        click("Opcje dodatkowe");
    }

    void merge_listed(const QStringList& folders)
    {
        // value() gives an empty string past the end of the list, so a single folder leaves the
        // second place blank. The settings are saved before the window opens.
        save_settings(year_path(), ComponentLedgers{.odz_pth = {folders.value(0), folders.value(1)}});
        open_options();
        click(merge);
        answer_yes("skasować bieżącą księgę");
    }
};

TEST_F(CentralLedgerWindows, MergesTwoComponentsAndEndsTheProgram)
{
    make_component("gdansk", 100_zl, 100_zl);
    make_component("sopot", 50_zl, 50_zl);
    open_options();
    // Nothing is listed yet, so there is nothing to merge.
    EXPECT_FALSE(is_enabled(merge));
    click("Parametry importu danych");
    fill("pole_pth1", "c:\\nigdzie");
    fill("pole_naz3", "Gdańsk");
    fill("pole_pth3", "c:\\gdansk");
    // Upper case and a trailing backslash must not matter: the amounts of 50 below come from this
    // folder.
    fill("pole_pth10", "C:\\SOPOT\\");
    EXPECT_EQ(text("lab_ok1"), "");
    EXPECT_EQ(text("lab_ok3"), "ok");
    screenshot("imp_par");
    click("Zapisz");
    // Leaving the page and coming back lets the button see the saved list.
    click("Kartoteka");
    click("Opcje dodatkowe");
    click(merge);
    answer_no("Gotów do utworzenia księgi zbiorczej?");
    EXPECT_EQ(book().rows(ZAPISY).count(), 6);

    click(merge);
    answer_yes("skasować bieżącą księgę");
    expect_window("ZAPISY");
    EXPECT_EQ(grid_column({}, "kwota"), QStringList({"100.00", "100.00", "50.00", "50.00"}));
    screenshot("merged_journal");
    press(Qt::Key_Escape);
    // Both components have the same two accounts, and the description of the one listed first is
    // kept.
    EXPECT_EQ(grid_column({}, "opis"), QStringList({"gdansk", "gdansk"}));
    click("Zamknij");

    EXPECT_TRUE(has_ended());
    // The debits of the two books add up: 100 + 50 = 150.
    EXPECT_EQ(find_account(book(), Account("401-0000-000000"))->sal_new_wn, 150_zl);
    EXPECT_EQ(load_settings<ComponentLedgers>(year_path()).odz_naz[2], "Gdańsk");
}

TEST_F(CentralLedgerWindows, AnUnreadableComponentIsNamedAndChangesNothing)
{
    make_component("gdansk", 100_zl, 100_zl);
    make_folder(drive_c("sopot"));
    // The file exists but holds no database, so the fault shows only when it is opened.
    replace_file(drive_c("sopot/QAL.DBC"), QByteArray(4096, 'x'));
    merge_listed({"c:\\gdansk", "c:\\sopot"});
    expect_message("c:\\sopot\\");
    // The first component had already been exported when the second failed, yet the current book
    // still has its six lines.
    EXPECT_THAT(text("pole_log"), HasText("eksport: c:\\gdansk\\"));
    screenshot("central_ledger_group");
    EXPECT_FALSE(has_ended());
    EXPECT_EQ(book().rows(ZAPISY).count(), 6);
}

TEST_F(CentralLedgerWindows, AFaultOfTheMergedJournalIsToldBeforeTheEnd)
{
    // A difference of 1 between the sides puts the merged journal out of balance.
    make_component("gdansk", 100_zl, 99_zl);
    merge_listed({"c:\\gdansk"});
    click("Zamknij");
    click("Zamknij");
    // The windows are closed, but the program has to wait until the message has been read.
    EXPECT_FALSE(has_ended());
    expect_message("bilans");
    EXPECT_TRUE(has_ended());
}

TEST_F(CentralLedgerWindows, TheSiblingRegistersAreSavedOnlyByTheirOwnButton)
{
    make_folder(drive_c("wud"));
    for (const char* file : {"wud/WUD.DBC", "wud/PRAC.DBF"})
        replace_file(drive_c(file), {});
    open_options();
    click("bt_cent");
    // This path is typed and then abandoned by leaving the page. It must be missing from the
    // settings saved later.
    fill("pole_pth_cent", "c:\\porzucony");
    click("Kartoteka");
    click("Opcje dodatkowe");

    click("bt_cent");
    fill("pole_pth_cent2", "c:\\wud");
    fill("pole_odb2", "20");
    click("zapisz");
    expect_message("Podaj całą grupę kont");
    // The digits are taken as a whole account group and stored as 203-0001, whereas "20" was too
    // short.
    fill("pole_odb2", "2030001");
    EXPECT_EQ(text("lab_ok"), "brak");
    EXPECT_EQ(text("lab_ok2"), "ok");
    click("zapisz");
    click("Kartoteka");
    const auto saved = load_settings<GeneralSettings>(year_path());
    EXPECT_EQ(saved.std_cent_pth, "");
    EXPECT_EQ(saved.std_cent_pth2, "c:\\wud");
    EXPECT_EQ(saved.std_cent_odb2, "203-0001");
}

TEST_F(CentralLedgerWindows, ListsAndExportsTheContractorsThatDiffer)
{
    for (const auto& [account, name] : {std::pair{"202-0001-000000", "ABC"}, {"202-0002-000000", "Żubr"}}) {
        book().insert(KONTA, {.konto = Account(account)});
        book().insert(ADR_KNT, {.konto = Account(account), .nazwa_1 = name});
    }
    make_folder(drive_c("hob"));
    replace_file(drive_c("hob/HOB.DBC"), {});
    // Card 1 belongs to 202-0001 and differs in name; card 2 matches 202-0002 and must stay out of
    // the list. No customer table is written, so that choice ends in a message.
    write_dbf(drive_c("hob/DOSTAWCY.DBF"),
              std::vector<SiblingCard>{{.kod = 1, .nazwa_1 = "ABC SPÓŁKA"}, {.kod = 2, .nazwa_1 = "Żubr"}});
    save_settings(year_path(), GeneralSettings{.std_cent_pth = "c:\\hob"});
    open_options();
    click("raport różnic");
    EXPECT_FALSE(is_enabled("ODBIORCY - 000-0000 (c:\\hob)"));
    click("Pokaż listę");
    expect_message("Wskaż rodzaj analizy...");
    click("bt_xls");
    expect_message("Nie ma nic do generowania...");
    click("ODBIORCY - 201-0000 (c:\\hob)");
    click("Pokaż listę");
    expect_message("Brak dostępu do kartoteki centralnej...");

    click("DOSTAWCY - 202-0000 (c:\\hob)");
    click("Pokaż listę");
    EXPECT_EQ(grid_rows(), test::GridTexts({{"202-0001-000000", "1", "ABC", "", "ABC SPÓŁKA", "", ""}}));
    screenshot("rap_dif");
    click("Wyślij raport do: c:\\raport_roznic");
    expect_message("Plik c:\\raport_roznic został wygenerowany...");
    // The file gets the ending .xls that the message does not show. An independent reader opens it
    // and finds the heading and the one differing name.
    EXPECT_THAT(run_python("import sys, xlrd; print(xlrd.open_workbook(sys.argv[1]).sheet_by_index(0).col_values(4))",
                           {drive_c("raport_roznic.xls")}),
                HasText("['opis_cent', 'ABC SPÓŁKA']"));
}

} // namespace
} // namespace qal
