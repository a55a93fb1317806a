/*
 * Drives the print dialog for the chart of accounts and the trial balance as a user would, then
 * checks its controls, the PDF it prints, the copy file it leaves and the mail it starts. The base
 * class fills the small book and opens the main window, and the fixture puts the dialog on top, so
 * a test begins with the dialog as it first opens. Copies are read back by outside tools rather
 * than by the program's own code. Steps within a test depend on their order, because the dialog
 * keeps its choices and fields from one click to the next.
 */
#include "reports/ui/chart_print_dialog.h"
#include "reports/ui/report_work.h"

#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "reports/ui/report_windows.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class ChartPrintDialog : public ReportWindowTest {
protected:
    ChartPrintDialog()
    {
        run([this] { drk_plkont(ReportWork::of(context())); });
    }
};

TEST_F(ChartPrintDialog, KindsActAsOneChoiceAndNameTheCopy)
{
    screenshot("drk_plkont");
    EXPECT_EQ(text("pole_plk"), "OBR_03_2025");
    EXPECT_FALSE(is_enabled("2025-05  MAJ"));
    EXPECT_FALSE(is_visible("XML"));
    click("2025-01  STYCZEŃ");
    EXPECT_EQ(text("pole_plk"), "OBR_01_2025");

    click("tylko plan kont");
    EXPECT_EQ(title(), "Wydruk planu kont");
    EXPECT_FALSE(is_checked("ch2"));
    // XML is offered for the plain chart but not for the trial balance. Choosing it here makes the
    // later change to the yearly statements prove that the format falls back to XLS.
    click("XML");
    screenshot("drk_plkont_chart");

    click("zestawienia roczne");
    EXPECT_TRUE(is_checked("XLS"));
    EXPECT_FALSE(is_visible("bt_imp"));
    click("obroty");
    EXPECT_EQ(text("pole_plk"), "ROK_O_2025");

    // A second click on the chosen kind unticks it, and with no kind left the print button is
    // disabled.
    click("zestawienia roczne");
    EXPECT_FALSE(is_enabled("Drukuj"));
}

// The eight amounts are debit and credit pairs: opening balance, month, year to date without the
// opening, and closing balance. In group 2, 1830 − 370 gives the debit balance of 1460.
TEST_F(ChartPrintDialog, TrialBalanceRowsAddUpToItsTotals)
{
    click("analityka drugi poziom");
    click("pomiń konta bez sald");
    click("DBF");
    click("Drukuj");
    const Printout balance = printed("drk_salobr");
    EXPECT_THAT(balance.text(), HasSubstr("MARZEC 2025"));
    // Leaving out accounts without a balance must not lose their turnover, so their 100 on each
    // side is gathered in this line and the grand total still adds up.
    EXPECT_THAT(balance.amounts("konta niewykazane"),
                ElementsAre(0_zl, 0_zl, 100_zl, 100_zl, 100_zl, 100_zl, 0_zl, 0_zl));
    EXPECT_THAT(balance.amounts("Razem zespół 2"),
                ElementsAre(0_zl, 0_zl, 600_zl, 140_zl, 1830_zl, 370_zl, 1460_zl, 0_zl));
    // The balances close as well: cash 1170, group 2 with 1460 and costs of 100 make 2730 in
    // debit, against 1000 of capital and 1730 of sales.
    EXPECT_THAT(balance.amounts("Ogółem"),
                ElementsAre(1000_zl, 1000_zl, 740_zl, 740_zl, 2200_zl, 2200_zl, 2730_zl, 2730_zl));
    EXPECT_THAT(copied("OBR_03_2025.DBF", {"opis", "sa_wn"}), HasText("Kasa,1170.0;Żuraw & Syn,1000.0;Odbiorcy det"));
}

TEST_F(ChartPrintDialog, NothingToPrintStillLeavesACopy)
{
    fill("pole_konto", unused);
    click("Drukuj");
    expect_message_titled("Zmień filtry");
    // The copy is written even though no account passes the filter. It holds no records, hence the
    // empty text, but as a file it can still be mailed.
    EXPECT_EQ(copied("OBR_03_2025.XLS", {"konto"}), "");
    EXPECT_TRUE(is_enabled("bt_mail"));
}

TEST_F(ChartPrintDialog, ChartShowsAddressesAndLeavesTheContractorsBesideItsCopy)
{
    // Set after the dialog has opened, so finding R-1 on paper shows that the accounts are read at
    // printing time.
    book().set(book().rows(konta).key(sales), &Konto::konto_bis, "R-1");
    for (const char* control : {"ch1", "analityka drugi poziom", "ch_adr", "ch_adb", "Drukuj"})
        click(control);
    const Printout chart = printed("drk_plkont");
    EXPECT_THAT(chart.lines_with("NIP 725-10-20-301"), SizeIs(1));
    EXPECT_THAT(chart.lines_with("(R-1) 701  Sprzedaż"), SizeIs(1));
    EXPECT_THAT(chart.lines_with("Nieużywane"), SizeIs(0));
    EXPECT_THAT(copied("PLKONT.XLS", {"konto", "konto_bis"}), HasText("701-0000-000000,R-1"));
    EXPECT_EQ(copied("RAP2.XLS", {"nazwa_4"}), "90-001 Łódź");

    click("XML");
    click("Drukuj");
    cancel_dialog();
    // Parsing is part of the check: xmllint rejects a bare ampersand, while string() returns an
    // escaped one as plain text. The file is there although the print dialog was cancelled.
    EXPECT_EQ(run_tool("xmllint", {"--xpath", "string(//rob[4]/opis)", drive_c("raporty/PLKONT.XML")}).trimmed(),
              "Żuraw & Syn");
    EXPECT_FALSE(file_exists(drive_c("raporty/RAP2.XML")));
    EXPECT_FALSE(is_enabled("bt_mail"));
}

TEST_F(ChartPrintDialog, YearlyStatementComesInTwoHalves)
{
    for (const char* control : {"ch3", "obroty", "Drukuj"})
        click(control);
    // Debit and credit pairs for January to June. January's 1230 leaves out the opening 1000, so
    // the months add up to 2207 where the journal of the whole year has 3207.
    EXPECT_THAT(printed("drk_so_rok").amounts("Ogółem"),
                ElementsAre(1230_zl, 1230_zl, 230_zl, 230_zl, 740_zl, 740_zl, 7_zl, 7_zl, 0_zl, 0_zl, 0_zl, 0_zl));
    // The second half comes in a print dialog of its own, after the first has been answered.
    EXPECT_THAT(print_to_pdf("reports/drk_so_rok_second_half"), HasText("GRUDZIEŃ"));
    EXPECT_THAT(copied("ROK_O_2025.XLS", {"opis", "p02_wn", "p12_ma"}), HasText("Kasa,230.0,0.0;"));
}

TEST_F(ChartPrintDialog, ContractorListsAreAnnouncedOnlyOnceWritten)
{
    click("ch1");
    click("XML (kontrahenci)");
    // A folder under the file's own name makes writing it fail, so the dialog has to name that
    // file instead of announcing success.
    make_folder(drive_c("raporty/QAL_DST.XML"));
    click("Drukuj");
    expect_message("QAL_DST.XML");

    fill("pole_pth", "c:\\listy");
    click("Drukuj");
    expect_message("Pliki kontrahentów zostały wygenerowane...");

    // With the customers' file gone, the import reports it and still goes on to the suppliers,
    // whose file brings back the account removed below.
    remove_file(drive_c("listy/QAL_ODB.XML"));
    book().remove(book().rows(konta).key(supplier));
    click("pobierz z pliku");
    expect_message("Brak pliku: ");
    answer_yes("Znalazłem plik kont DOSTAWCÓW");
    expect_message("Konta zostały wczytane...");
    EXPECT_TRUE(book().rows(konta).key(supplier).exists());
}

TEST_F(ChartPrintDialog, MailGoesToTheChosenProgramWithTheCopy)
{
    click("Drukuj");
    cancel_dialog();
    fill("pole_plk", "inny");
    click("bt_mail");
    expect_message("Brak pliku załącznika...");

    fill("pole_plk", "OBR_03_2025");
    fill("pole_adr", "");
    click("bt_mail");
    expect_message("Zdefiniuj adres odbiorcy...");
    EXPECT_EQ(focused(), "pole_adr");

    fill("pole_adr", "biegły@example.com");
    click("Microsoft Outlook");
    click("bt_mail");
    expect_message("Brak dostępu do programu Outlook...");

    click("Mozilla Thunderbird (podaj ścieżkę programu)");
    fill("pole_ptm", "c:\\poczta");
    click("bt_mail");
    expect_message("\"c:\\poczta\\thunderbird.exe\"");
    // The choice of program is stored even though starting it has just failed.
    EXPECT_EQ(load_settings<GeneralSettings>(year_path()).std_mail_mtyp, "T");

    const QString program = drive_c("poczta/thunderbird");
    make_folder(drive_c("poczta"));
    replace_file(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.txt\"\n");
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    click("bt_mail");
    wait_until([&] { return file_exists(program + ".txt"); });
    const QString arguments = read_file(program + ".txt");
    EXPECT_THAT(arguments, HasText("-compose\nto='biegły@example.com',subject='WIN_QAL - Zestawienie sald i obrotów'"));
    EXPECT_THAT(arguments, HasText("attachment='" + drive_c("raporty/OBR_03_2025.XLS'")));
}

TEST_F(ChartPrintDialog, MailStartsOnTheThunderbirdThatTheSystemHasUnlessTheSettingsNameAnother)
{
    const QString program = launch_path("bin/thunderbird");
    make_folder(launch_path("bin"));
    replace_file(program, "#!/bin/sh\n");
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    // The folder goes to the front of PATH so that it wins over a Thunderbird installed on the
    // machine. The dialog already open was built before this change, hence the reopening.
    qputenv("PATH", (launch_path("bin") + ':' + qEnvironmentVariable("PATH")).toLocal8Bit());
    const auto reopen = [&] {
        close_window();
        run([this] { drk_plkont(ReportWork::of(context())); });
    };
    reopen();
    EXPECT_TRUE(is_checked("Mozilla Thunderbird (podaj ścieżkę programu)"));
    EXPECT_EQ(text("pole_ptm"), launch_path("bin"));

    // The choice goes into both the running context and the saved settings, so the two agree when
    // the dialog reopens. It must win over the program still found on PATH.
    context().settings.general.std_mail_mtyp = "O";
    context().settings.general.std_mail_mpth = "c:\\poczta";
    save_settings(year_path(), context().settings.general);
    reopen();
    EXPECT_TRUE(is_checked("Microsoft Outlook"));
    EXPECT_EQ(text("pole_ptm"), "c:\\poczta");
}

} // namespace
} // namespace qal
