/*
 * Checks the turnover reports by category and by account key, the ranking, and the window listing
 * entries without a category. The fixture assigns categories before the page opens: sales and both
 * cost accounts get a first one, but only one cost account gets a second. That difference decides
 * which entries most of the tests expect to find. Report groups are made through the editor, then
 * chosen on the page, where they narrow the reports printed afterwards.
 */
#include "platform/files/files.h"
#include "reports/ui/report_windows.h"
#include "reports/ui/uncategorised_window.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Sets both categories on all entries of the account in one transaction. Without a second argument
// the second category is emptied, so a repeated call replaces what an earlier one set.
void categorise(Book& book, const char* account, const QString& kat_1, const QString& kat_2 = {})
{
    Transaction transaction = book.write();
    const Query<Zapis> lines = book.rows(zapisy3).key(Account(account));
    book.set(lines, &Zapis::kat_1, kat_1);
    book.set(lines, &Zapis::kat_2, kat_2);
    transaction.commit();
}

class TurnoverReports : public ReportWindowTest {
protected:
    TurnoverReports()
    {
        categorise(book(), sales, "SPRZED");
        categorise(book(), costs, "KOSZT", "A1");
        categorise(book(), wages, "KOSZT");
        click("Analizy, raporty, rozliczenia");
        click("Raporty bieżące");
    }

    /// Makes the group KOSZTY of the cost accounts in the editor, as a user would.
    void define_cost_group()
    {
        click("bt_grupy");
        expect_window("def_grupy");
        click("bt_nowa");
        // Typed with a leading space and in small letters; the page later shows the code as
        // KOSZTY.
        fill("pole_kod", " koszty");
        fill("pole_nazwa", "Koszty działalności");
        click("bt_zapisz");
        click("bt_nowa_l");
        // The backslashes keep two question marks and a dash from being read as a trigraph, which
        // would turn into a tilde. The mask itself is 4 followed by wildcards.
        fill("pole_wartosc", "4?\?-???\?-??????");
        fill("pole_opis_l", "zespół 4");
        click("bt_zapisz_l");
        click("bt_nowa_l");
        click("kategoria - wykluczenie");
        EXPECT_EQ(text("pole_wartosc"), "???????");
        // Excludes the entries whose category begins with A1, which takes out account 401 and
        // leaves only the wages in the group.
        fill("pole_wartosc", "A1?????");
        click("bt_zapisz_l");
        screenshot("def_grupy");
        // The exclusion is listed first although it was entered last.
        EXPECT_EQ(grid_column("grid_linie", "Status"), QStringList({"wykluczenie", "ma być"}));
        press(Qt::Key_Escape);
    }
};

TEST_F(TurnoverReports, CategoryTurnoverPrintsAndCopiesOnlyIntoAFolderThatIsThere)
{
    focus("pole_kt1");
    screenshot("current_reports_turnovers");
    click("ch_rk");
    fill("pole_ptht", "d:\\nie_ma");
    click("bt_drt");
    const Printout printout = printed("drk_obkt");
    EXPECT_THAT(printout.amounts("Razem STYCZEŃ 2025"), ElementsAre(0_zl, 1230_zl));
    EXPECT_THAT(printout.amounts("Razem MARZEC 2025"), ElementsAre(100_zl, 500_zl));
    // January's 1230 and March's 500 of sales make 1730, against costs of 70.50 + 29.50 = 100.
    EXPECT_THAT(printout.amounts("Razem za okres"), ElementsAre(100_zl, 1730_zl));
    EXPECT_THAT(printout.lines_with("Zużycie materiałów"), testing::SizeIs(1));
    // The missing folder is reported, not created, and the printout still comes.
    expect_message("nie_ma/obr_kat_1.xls");
    EXPECT_FALSE(QFileInfo::exists(drive_c("../d/nie_ma")));

    make_folder(drive_c("raporty"));
    fill("pole_ptht", "C:\\raporty");
    fill("pole_kt1", "KOSZT??");
    click("(2)");
    click("bt_drt");
    // Without a second category the wages are left out.
    EXPECT_THAT(printed("drk_obkt").amounts("Razem za okres"), ElementsAre(70.50_zl, 0_zl));
    EXPECT_EQ(copied("obr_kat_2.xls", {"konto", "kategor", "kwota_wn"}), "401-0000-000000,A1,70.5");
}

TEST_F(TurnoverReports, AReportGroupNarrowsTheTurnoverByKey)
{
    define_cost_group();
    click("bt_drk");
    // Printed before a group is chosen, as a contrast: every account counts here, while the group
    // below leaves only the wages.
    EXPECT_THAT(printed("drk_obk2").amounts("Razem"), ElementsAre(2660_zl, 2660_zl));

    click("bt_grupa");
    expect_window("get_grupa");
    screenshot("get_grupa");
    click("OK");
    EXPECT_EQ(text("pole_grupa"), "KOSZTY");
    click("bt_drk");
    const Printout sums = printed("drk_obk2");
    EXPECT_THAT(sums.text(), HasSubstr("grupa raportowa: KOSZTY"));
    EXPECT_THAT(sums.lines_with("Zużycie materiałów"), testing::IsEmpty());
    EXPECT_THAT(sums.lines_with("Wynagrodzenia").front().toStdString(), HasSubstr("29,50"));

    focus("pole_plkk");
    screenshot("current_reports_key");
    click("poszczególne zapisy");
    click("ch_mies");
    // The two blocks name their copy boxes differently.
    EXPECT_EQ(text("ch_rk"), "wyślij kopię do katalogu:");
    EXPECT_EQ(text("ch_exk"), "kopia do katalogu");
    click("ch_exk");
    fill("pole_plkk", "koszty marca");
    click("bt_drk");
    EXPECT_THAT(printed("drk_obk1m").amounts("Razem MARZEC 2025"), ElementsAre(29.50_zl, 0_zl));
    // The space in the typed name becomes an underscore in the file name.
    EXPECT_EQ(copied("koszty_marca.xls", {"konto", "kwota", "komentarz"}), "404-0000-000000,29.5,Wynagrodzenia");

    // Switching the monthly split off changes the layout and brings the subtotal by account
    // instead of by month.
    click("ch_mies");
    click("bt_drk");
    EXPECT_THAT(printed("drk_obk1").amounts("Razem 404"), ElementsAre(29.50_zl, 0_zl));

    click("bt_grupa");
    click("Rezygnacja");
    // Cancelling the choice of a group also clears the one chosen before.
    EXPECT_EQ(text("pole_grupa"), "");
    click("podsumowania kont");
    EXPECT_FALSE(is_checked("ch_mies"));
    click("ch_typ");
    click("bt_drk");
    EXPECT_THAT(printed("drk_obk3").lines_with("typ konta:"), testing::SizeIs(2));
}

TEST_F(TurnoverReports, AKeyTurnoverPrintsADamagedSideInTheColumnWhereItCounts)
{
    // The second line carries a damaged side, M instead of MA. It has to count as credit: the
    // supplier's 100 plus this 5 makes 105, while the debit of 5 is filtered out.
    post(book(), "2025.03.03"_date, "PK", 2, {{supplier, "WN", 5_zl}, {supplier, "M", 5_zl}});
    fill("pole_konto", "202-???\?-??????");
    fill("pole_strona", "MA");
    click("poszczególne zapisy");
    click("bt_drk");
    const Printout lines = printed("drk_obk1");
    EXPECT_THAT(lines.amounts("Razem 202"), ElementsAre(0_zl, 105_zl));
    EXPECT_THAT(lines.text(), HasSubstr("strona: MA / ??"));
}

TEST_F(TurnoverReports, RankingNeedsASideAndPrintsTheLargestShareFirst)
{
    click("bt_drr");
    expect_message("Zdefiniuj stronę konta do analizy...");

    focus("pole_ile_ra");
    screenshot("current_reports_ranking");
    fill("pole_strona_ra", "WN");
    fill("pole_m_ra1", "3");
    fill("pole_m_ra2", "3");
    click("bt_drr");
    const Printout ranking = printed("drk_rank");
    // The customer's 500 out of March's debits of 740 is 67.56757 per cent.
    EXPECT_THAT(ranking.lines_with("201-0002").front().toStdString(), HasSubstr("67,56757"));
    EXPECT_THAT(ranking.amounts("Razem"), testing::Contains(740_zl));
}

TEST_F(TurnoverReports, EntriesWithoutACategoryAreListedAfreshOnEachActivation)
{
    auto& window = open<PokBez>(book(), context().user, "4?\?-???\?-??????", 2);
    EXPECT_EQ(window.windowTitle(), "Analiza filtra: 4?\?-???\?-??????  dla kategorii nr: 2");
    screenshot("pok_bez");
    // Of the accounts beginning with 4, the wages alone lack a second category, as 401 has A1.
    EXPECT_EQ(grid_column("grid_bez", "Konto"), QStringList{"404"});
    EXPECT_EQ(grid_column("grid_bez", "Kwota WN"), QStringList{"29.50"});
    EXPECT_EQ(grid_column("grid_bez", "Numer zapisu"), QStringList{"2 / 00001 / 0002"});

    double_click_row("grid_bez", 0);
    expect_window("pok_dek");
    // Fills in the missing category behind the window's back. The list must be read again when the
    // window is activated, and it is then empty while the window stays open.
    categorise(book(), wages, "KOSZT", "B2");
    activate("pok_bez");
    EXPECT_THAT(grid_rows("grid_bez"), testing::IsEmpty());
    // The categories page brings an open list forward by this button.
    click("bt_end");
    EXPECT_FALSE(is_open("pok_bez"));
}

} // namespace
} // namespace qal
