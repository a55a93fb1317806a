/*
 * Prints the reports from the larger sample book and checks them against each other instead of
 * against fixed sums. Figures read from one PDF become the expected values of the next, so the
 * order of printing matters and the page's fields carry over from step to step. A changed sample
 * book therefore passes as long as its reports still agree.
 */
#include "reports/ui/chart_print_dialog.h"
#include "reports/ui/report_work.h"
#include "sample_book/sample_book.h"
#include "shell/start_up.h"
#include "shell/tables/users.h"
#include "support/outside.h"
#include "support/printout.h"
#include "support/ui/program_test.h"

namespace qal {
namespace {

using testing::ElementsAre;

/// Leaves every layout in build/artifacts, printed from the sample book.
class SampleBookPrintouts : public ProgramTest {
protected:
    SampleBookPrintouts()
    {
        EXPECT_TRUE(make_sample_book(launch_path("sample")));
        // The pointer has to be saved before the main window opens, so that the program starts on
        // the sample book.
        save_settings(launch_path(), RootPointer{"sample/dane"});
        Book sample(launch_path("sample/dane/2025"));
        // Gives the sample's users the password of the test's own book, so that the usual login
        // works there too.
        sample.set(sample.rows(KODY), &Kod::pasword, book().rows(KODY).first()->pasword);
        open_main_window();
        click("Analizy, raporty, rozliczenia");
        click("Raporty bieżące");
    }

    Printout printed(const QString& button, const QString& layout)
    {
        click(button);
        expect_window(layout);
        print_to_pdf(layout);
        // Some reports follow with more dialogs, such as a cash report for each further day or the
        // second half of a year. Left open, they would block the next click.
        while (window().inherits("QPrintDialog"))
            cancel_dialog();
        return Printout(artifact_path(layout + ".pdf"));
    }
};

TEST_F(SampleBookPrintouts, AgreeWithEachOther)
{
    fill("pole_mmd", "4");
    const Printout april = printed("bt_drd", "drk_dzi1");
    fill("pole_mmd", "5");
    const Printout may = printed("bt_drd", "drk_dzi1");
    // What May carries over must be exactly what April ended with.
    EXPECT_EQ(may.amounts("z poprzednich miesięcy"), april.amounts("Razem narastająco"));

    context().settings.revenue_ledger = {
        "201", "202", {"701 702 730", "750 760", "", "", "", "", "404", "401 402 403"}};
    click("ch_ksp");
    const Amount revenue = printed("bt_drd", "drk_ksp").amounts("od początku roku").at(0);
    EXPECT_TRUE(revenue.is_positive());
    click("ch_dz_BO");
    const Amount opening = printed("bt_drd", "drk_dzi3").amounts("Razem bilans otwarcia").at(0);

    fill("pole_kntz", "130-0000-000000");
    fill("pole_mm1z", "5");
    fill("pole_mm2z", "5");
    const Printout bank = printed("bt_drz", "drk_zaps");
    click("ch_all");
    // Extending the list to all years must not change the totals of the period.
    EXPECT_EQ(printed("bt_drz", "drk_zapa").amounts("Razem za okres"), bank.amounts("Razem za okres"));
    click("ch_kas");
    const std::vector<Amount> before_may = bank.amounts("sprzed okresu");
    // The cash report shows one net figure where the entries list shows debit and credit, hence
    // the subtraction.
    EXPECT_THAT(printed("bt_drz", "kas_dr").amounts("Stan kasy poprzedni"),
                ElementsAre(before_may.at(0) - before_may.at(1)));

    run([this] { drk_plkont(ReportWork::of(context())); });
    click("analityka drugi poziom");
    const Printout balance = printed("Drukuj", "drk_salobr");
    const Amount month = may.amounts("Razem za miesiąc").at(0);
    const Amount to_date = may.amounts("bez bilansu otwarcia").at(0);
    const Amount balances = balance.amounts("Ogółem").at(6);
    EXPECT_THAT(balance.amounts("Ogółem"),
                ElementsAre(opening, opening, month, month, to_date, to_date, balances, balances));
    EXPECT_EQ(balance.amounts("Rachunek bieżący").at(6), bank.amounts("Saldo").at(0));

    click("ch3");
    // The yearly line holds a debit and credit pair for each month, so index 8 is May's debit,
    // after four pairs.
    EXPECT_EQ(printed("Drukuj", "drk_so_rok").amounts("Ogółem").at(8), balances);
    click("ch1");
    click("ch_adr");
    EXPECT_THAT(printed("Drukuj", "drk_plkont").text(), testing::HasSubstr("ul. Stolarska 14"));
}

} // namespace
} // namespace qal
