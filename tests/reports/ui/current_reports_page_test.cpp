/*
 * Works the current reports page from its buttons and fields and checks the journal, the revenue
 * book, the account entries and the cash report, each by its PDF and mostly by its copy file too.
 * Every test starts on the freshly shown page over the small book, whose few postings let the
 * expected sums be worked out by hand. The same postings come back in several reports, so a change
 * to the shared book moves figures in many tests at once. Failing copies, damaged books and
 * postings made during printing are covered as well.
 */
#include "platform/files/files.h"
#include "platform/ui/control.h"
#include "reports/ui/report_windows.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class CurrentReportsPage : public ReportWindowTest {
protected:
    CurrentReportsPage() { show_page(); }

    // Also used in the middle of a test to come back from another page, which counts as showing
    // the page anew and so resets its periods and folders.
    void show_page()
    {
        click("Analizy, raporty, rozliczenia");
        click("Raporty bieżące");
    }
};

TEST_F(CurrentReportsPage, ResetsPeriodsAndFoldersEachTimeItComesUp)
{
    screenshot("current_reports");
    fill("pole_mmd", "7");
    fill("pole_pthz", "d:\\inne");
    fill("pole_mm2z", "5");
    fill("pole_stan", "2");
    click("Opcje dodatkowe");
    show_page();

    EXPECT_EQ(text("pole_mmd"), "3");
    EXPECT_EQ(text("pole_pthz"), "C:\\raporty");
    EXPECT_EQ(text("pole_mm2z"), "12");
    // Unlike the periods and folders, this field keeps what was typed.
    EXPECT_EQ(text("pole_stan"), "2");
}

TEST_F(CurrentReportsPage, JournalCarriesOverTheMonthsBeforeAndLeavesItsCopies)
{
    // A search makes the journal forget the account of the accounts page, which would decide its order.
    click("Kartoteka");
    click("Dziennik zapisów");
    click("bt_szukaj");
    press(Qt::Key_Escape);
    show_page();

    click("ch_exd");
    click("bt_drd");
    const Printout march = printed("drk_dzi1");
    EXPECT_THAT(march.text(), HasSubstr("Żółw i Gęś"));
    // Carried over are the opening 1000, January's 1230 and February's 230, together 2460. March
    // adds 740 to make 3200, and without the opening 2200 remain.
    EXPECT_THAT(march.amounts("z poprzednich miesięcy"), ElementsAre(2460_zl, 2460_zl));
    EXPECT_THAT(march.amounts("Razem za miesiąc"), ElementsAre(740_zl, 740_zl));
    EXPECT_THAT(march.amounts("Razem narastająco"), ElementsAre(3200_zl, 3200_zl));
    EXPECT_THAT(march.amounts("bez bilansu otwarcia"), ElementsAre(2200_zl, 2200_zl));
    EXPECT_THAT(copied("dziennik_2025_03.xls", {"kwota", "opis"}), HasText("70.5,Żółta opłata;29.5,"));

    click("cały rok");
    click("rap.spec.");
    click("DBF");
    click("bt_drd");
    const Printout year = printed("drk_dzi1");
    EXPECT_THAT(year.amounts("Razem LUTY 2025"), ElementsAre(230_zl, 230_zl));
    // The 3200 up to March plus a single 7 in April. A whole year has nothing before it, so the
    // line carried over from earlier months must be missing.
    EXPECT_THAT(year.amounts("Razem za cały rok"), ElementsAre(3207_zl, 3207_zl));
    EXPECT_THAT(year.lines_with("poprzednich"), SizeIs(0));
    EXPECT_THAT(copied("dziennik_2025.dbf", {"opis_bis", "data"}), HasText("Kasa,2025-01-01;Kapitał,2025-01-01;"));

    click("Kartoteka");
    EXPECT_EQ(colour("Data - zapis"), ui::colour::green);
}

TEST_F(CurrentReportsPage, ACopyThatFailsIsNamedAndThePrintoutStillComes)
{
    // A plain file stands where the copy's folder should be, so the copy cannot be written. The
    // relative name typed below is resolved against the year's folder.
    replace_file(year_path("plik"), "");
    click("ch_exd");
    fill("pole_pthd", "plik");
    click("bt_drd");
    expect_message("plik/dziennik_2025_03.xls");
    // There is a print dialog to cancel only because the failed copy did not stop the printout.
    cancel_dialog();
    EXPECT_TRUE(is_enabled("bt_drd"));
}

TEST_F(CurrentReportsPage, RevenueBookFollowsTheSavedListsAndYieldsToTheOpeningJournal)
{
    click("opcje książki");
    fill("pole_odb", "201");
    // The lists are typed once with a comma and once with a space, and both accounts of the second
    // are needed for the 100 of costs below: 70.50 on 401 and 29.50 on 404.
    fill("pole_07", "701, 702");
    fill("pole_14", "401 404");
    screenshot("opc_ksp");
    click("Gotowe");
    // The field for column 14 is kept at index 7 of the list.
    EXPECT_EQ(load_settings<RevenueLedgerAccounts>(year_path()).ksp[7], "401 404");

    click("ch_ksp");
    EXPECT_TRUE(is_checked("numer"));
    click("ch_exd");
    click("bt_drd");
    EXPECT_THAT(printed("drk_ksp").amounts("od początku roku"),
                ElementsAre(1730_zl, 0_zl, 1730_zl, 0_zl, 0_zl, 0_zl, 0_zl, 100_zl, 100_zl));
    EXPECT_EQ(copied("KSP_2025_03.xls", {"numer", "kwota_09"}), "2.0,0.0;3.0,500.0");

    // The revenue book was chosen before, yet the next print must bring the opening journal's
    // layout.
    click("dziennik BO");
    click("bt_drd");
    const Printout opening = printed("drk_dzi3");
    EXPECT_THAT(opening.amounts("Kapitał"), ElementsAre(1000_zl));
    EXPECT_THAT(opening.amounts("Razem bilans otwarcia"), ElementsAre(1000_zl, 1000_zl));
}

TEST_F(CurrentReportsPage, AccountEntriesEndInTheAccountsBalance)
{
    click("bt_drz");
    expect_message("Nie znaleziono żadnych zapisów dla konta: 000");

    fill("pole_kntz", "201-0000-000000");
    fill("pole_mm1z", "2");
    click("ch_exz");
    click("bt_drz");
    const Printout list = printed("drk_zaps");
    EXPECT_THAT(list.amounts("sprzed okresu"), ElementsAre(1230_zl, 0_zl));
    // 1230 from before February, plus 500 in debit, less 230, 40 and 7 in credit, gives 1453.
    EXPECT_THAT(list.amounts("Saldo"), ElementsAre(1453_zl, 0_zl));
    EXPECT_EQ(copied("k_201.xls", {"kwota"}), "230.0;500.0;40.0;7.0");

    make_folder(root_path("2023"));
    // This year's book file holds only filler bytes and cannot be opened as a book. The report has
    // to name the year and still print the totals of the readable ones.
    replace_file(Book::file_in(root_path("2023")), QByteArray(4096, 'x'));
    click("wszystkie lata księgi");
    click("bt_drz");
    expect_message("2023");
    EXPECT_THAT(printed("drk_zapa").amounts("Razem za okres"), ElementsAre(500_zl, 277_zl));
}

// For each layout, a posting slips in between summing and laying out. The print must then be
// refused, and a second attempt, which sums afresh, must succeed.
TEST_F(CurrentReportsPage, APrintoutWhoseLinesChangeBeforeItIsLaidOutIsRefusedRatherThanContradictItsTotals)
{
    const struct {
        const char* button;
        const char* layout;
    } printouts[] = {{"bt_drd", "drk_dzi1"}, {"bt_drz", "drk_zaps"}};
    fill("pole_kntz", "201-0000-000000");
    fill("pole_mm1z", "2");
    int posted = 0;
    for (const auto& printout : printouts) {
        SCOPED_TRACE(printout.layout);
        click(printout.button);
        expect_window(printout.layout);
        {
            // Another copy posts while the print dialog is open, after the totals were summed.
            Book other(book().folder());
            // The date lies in March and the entry touches a customer, so it falls within both the
            // monthly journal and the account's list from February on.
            post(other, "2025.03.25"_date, "KP", 3, {{cash, "WN", 1000_zl}, {other_customer, "MA", 1000_zl}});
            ++posted;
        }
        EXPECT_FALSE(answer_print_dialog(artifact_path(QString("reports/%1_changed.pdf").arg(printout.layout))));
        expect_message("Niestety nie udało się, spróbuj ponownie za kilka sekund...");

        click(printout.button);
        EXPECT_FALSE(printed(printout.layout).text().empty());
    }
    // Confirms that the change was really posted once for each layout.
    EXPECT_EQ(posted, 2);
}

TEST_F(CurrentReportsPage, CashReportPrintsEachDayThroughItsOwnDialog)
{
    fill("pole_kntz", cash);
    click("ch_kas");
    click("bt_drz");
    // The period still spans several months, which the cash report refuses, so both ends are set
    // to March next.
    expect_message("dotyczy jednego miesiąca");

    fill("pole_mm1z", "3");
    fill("pole_mm2z", "3");
    click("ch_exz");
    click("bt_drz");
    // Turns down the first day's dialog. The second day must still follow, and the copy must hold
    // the documents of both days.
    cancel_dialog();
    const Printout second_day = printed("kas_dr");
    EXPECT_THAT(second_day.text(), HasSubstr("Raport kasowy z dnia 2025.03.21"));
    // The opening 1000 and February's 230, less the 100 paid out on the first day, leave 1130. The
    // 40 taken in on the second day makes 1170.
    EXPECT_THAT(second_day.amounts("Stan kasy poprzedni"), ElementsAre(1130_zl));
    EXPECT_THAT(second_day.amounts("Stan kasy obecny"), ElementsAre(1170_zl));
    EXPECT_EQ(copied("k_100-0000-000000.xls", {"symbol"}), "KW;KP");
}

} // namespace
} // namespace qal
