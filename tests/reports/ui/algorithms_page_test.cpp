/*
 * Drives the page of calculation algorithms through its buttons, fields and grids. Definitions are
 * written or loaded, evaluated for a month over the books of several years, and then printed,
 * exported or copied. The fixture sets up the earlier years' books before it opens the page, and
 * leaves the page open for the test. Results are checked on the screen, and also in the places
 * they go to: the book, the workbooks, the printouts and the clipboard.
 */
#include "reports/algorithm_files.h"

#include "platform/files/files.h"

#include "reports/ui/report_windows.h"
#include "shell/tables/chart.h"
#include "shell/tables/reports.h"
#include "support/book_test.h"
#include <QClipboard>
#include <QGuiApplication>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The program on the small year of 2025, beside the books of 2024 and 2023, each with cash at the end of March.
class AlgorithmsPage : public ReportWindowTest {
protected:
    AlgorithmsPage()
    {
        // Each earlier book has one balanced document, so cash alone tells the years apart in the
        // results: 300 for 2023 and 500 for 2024.
        for (const auto& [year, cash_in] : {std::pair(2024, 500_zl), std::pair(2023, 300_zl)}) {
            Book earlier = new_book(root_path(QString::number(year)), {year, 3});
            earlier.insert(KONTA, {.konto = Account(cash), .opis = "Kasa"});
            earlier.insert(KONTA, {.konto = Account(capital), .opis = "Kapitał"});
            post(earlier, {year, 3, 2}, "KP", 1, {{cash, "WN", cash_in}, {capital, "MA", cash_in}});
        }
        show_page();
    }

    void show_page()
    {
        click("Analizy, raporty, rozliczenia");
        click("Algorytmy obliczeniowe");
    }

    // Overwrites the row that is current. To add a row, a test must click "nowy" first; the very
    // first call fills the row that came with the new file.
    void edit_row(const QString& name, const QString& formula, const QString& code)
    {
        click("bt_ed");
        fill("pole_nazwa", name);
        fill("pole_tresc", formula);
        fill("pole_rodz", code);
        click("bt_zapisz");
    }

    /// A file of the working root's algorithms, written as another copy of the program would.
    void write_file(const QString& stem, const std::vector<AlgRow>& rows)
    {
        write_algorithm_rows(root_path(), stem, rows);
        write_algorithm_title(root_path(), stem, {.opis_alg = "Tytuł " + stem});
        write_algorithm_parameters(root_path(), stem, {});
    }
};

TEST_F(AlgorithmsPage, ANewFileEvaluatedOverThreeYearBooksWithForecastsAndTheYearsWorkbooks)
{
    screenshot("algorithms_empty");
    EXPECT_THAT(grid_rows("Grid2"), testing::IsEmpty());
    click("Nowy plik");
    fill("pole_tytul", "Stan kasy w latach");
    fill("pole_plik", "kasa lat");
    click("bt_zap_pl");
    EXPECT_THAT(grid_rows("Grid2"), ElementsAre(ElementsAre("Stan kasy w latach", "kasa_lat")));
    EXPECT_THAT(grid_column("Grid1", "Nazwa"), ElementsAre("wpisz nazwę"));

    edit_row("Kasa", "@100!SA!WN@", "W01");
    click("nowy");
    // @001@ stands for the result of row 1 and @W01@ for the result under code W01. Both are the
    // cash here, so the row gives three times the cash: 1,170 becomes 3,510.
    edit_row("Podwójna", "@001@*2+@W01@", "W02");
    click("nowy");
    // This is the third row, so @003@ refers to itself and is refused. The fields stay open, and
    // the corrected formula is typed into the same row.
    edit_row("Zła", "@003@", "");
    expect_message_titled("Przykro mi...");
    fill("pole_tresc", "@001@-@002@");
    fill("pole_rodz", "X01");
    click("bt_zapisz");
    expect_message_titled("Błędny kod rodzaju wyniku...");
    EXPECT_EQ(focused(), "pole_rodz");
    fill("pole_rodz", "");
    click("bt_zapisz");
    screenshot("algorithms_definitions");
    EXPECT_THAT(grid_column("Grid1", "Definicja"), ElementsAre("@100!SA!WN@", "@001@*2+@W01@", "@001@-@002@"));

    // The box for the further years appears only after the previous year has been joined. With
    // both on, the results get columns for 2023 and 2024.
    EXPECT_FALSE(is_visible("ch_roki"));
    click("ch_rok1");
    EXPECT_EQ(text("ch_rok1"), "dołącz rok: 2024");
    click("ch_roki");
    click("ch_prog");
    EXPECT_FALSE(is_visible("ch_rl"));
    click("2025-03");
    screenshot("algorithms_results");
    EXPECT_THAT(notices(),
                testing::IsSupersetOf({"Trwa analiza, czekaj...", "Inicjowanie systemu QAL - KONTA, czekaj...",
                                       "Inicjowanie systemu QAL - CALY_ROK, czekaj..."}));
    EXPECT_THAT(grid_headers("Grid1"), ElementsAre("Poz.", "Opis", "2023 - 03", "2024 - 03", "2025 - 03", "2026 - 03",
                                                   "2027 - 03", "2028 - 03", "Metoda", "Warunek"));
    EXPECT_THAT(grid_rows("Grid1")[0], ElementsAre("1", "KASA", "300.0000", "500.0000", "1,170.0000", "0.0000",
                                                   "0.0000", "0.0000", "wg prognoz na kontach", ""));
    EXPECT_THAT(grid_column("Grid1", "2025 - 03"), ElementsAre("1,170.0000", "3,510.0000", "-2,340.0000"));
    EXPECT_THAT(grid_column("Grid1", "2023 - 03"), ElementsAre("300.0000", "900.0000", "-600.0000"));
    // Results of earlier years are stored in the current book too, under their own year: 3 * 300 =
    // 900 for 2023.
    EXPECT_EQ(book().rows(wyniki).key(2023, 3, QString("W02")).first()->wartosc, Decimal<5>::whole(900));

    // The accounts' forecast of next March, as the forecast window leaves it.
    book().insert(PROGNOZA, {.rok = 2026, .miesiac = 3, .konto = Account(cash), .saldo_wn = 2000_zl});
    // The second row gives 2 * 2,000 = 4,000 and not 6,000: @001@ takes the forecast of row 1, but
    // @W01@ adds nothing for 2026.
    click("2025-03");
    EXPECT_THAT(grid_column("Grid1", "2026 - 03"), ElementsAre("2,000.0000", "4,000.0000", "-2,000.0000"));
    // Switches from the accounts' forecasts to a regression. Cash averages 656.67, and two steps
    // of 435 further give 1,526.67, shown as 1,527. The second row gives 1,970 + 2 * 1,305 =
    // 4,580, and the third subtracts the rounded figures.
    click("ch_zkn");
    click("2025-03");
    // 300, 500 and 1,170 along a line: 435 a year; the sum row takes the forecasts of its rows.
    EXPECT_THAT(grid_column("Grid1", "2026 - 03"), ElementsAre("1,527.0000", "4,580.0000", "-3,053.0000"));
    // The third row names its formula as the method, since its forecast comes from the other rows
    // and not from a line of its own.
    EXPECT_THAT(grid_column("Grid1", "Metoda"),
                ElementsAre("regresja liniowa (3)", "regresja liniowa (3)", "@001@-@002@"));

    click("wydrukuj");
    const Printout results = printed("dr_algw2");
    EXPECT_THAT(results.text(), HasSubstr("Stan kasy w latach"));
    EXPECT_THAT(results.text(), HasSubstr("2024 - 03"));

    click("Rok");
    expect_message("Wyniki wygenerowano do: c:\\");
    // Five years are written although only three have books; a year without one gets zeros, as
    // 2022 shows below.
    for (const int year : {2025, 2024, 2023, 2022, 2021})
        EXPECT_TRUE(file_exists(drive_c(QString("rap_%1.XLS").arg(year)))) << year;
    // An outside reader checks the layout: the name, twelve months and the formula make 14
    // columns, so March is at index 3.
    EXPECT_EQ(
        run_python("import sys, xlrd\n"
                   "for path in sys.argv[1:]:\n"
                   "    sheet = xlrd.open_workbook(path).sheet_by_index(0)\n"
                   "    print(sheet.ncols, sheet.row_values(0)[1], sheet.row_values(1)[0], sheet.row_values(1)[3],"
                   " sheet.row_values(2)[-1])\n",
                   {drive_c("rap_2025.XLS"), drive_c("rap_2023.XLS"), drive_c("rap_2022.XLS")}),
        "14 mies_1 Kasa 1170.0 @001@*2+@W01@\n"
        "14 mies_1 Kasa 300.0 @001@*2+@W01@\n"
        "14 mies_1 Kasa 0.0 @001@*2+@W01@\n");
}

TEST_F(AlgorithmsPage, PrintsDefinitionsAndParametersAndCopiesTheActiveRows)
{
    // Status N marks a row that is not active: it is shown in grey and left out of the copy to the
    // clipboard.
    write_file("ZYSK", {{.pozycja = 1, .nazwa = "Stan kasy", .status = "A", .algorytm = "@001@"},
                        {.pozycja = 2, .nazwa = "Test", .status = "N", .algorytm = "0"}});
    click("bt_zap_pl"); // nothing to create: the list is only read again
    click("bt_zap_pl");
    show_page();
    click("Command1");
    click("Command1");
    EXPECT_THAT(grid_rows("Grid2"), ElementsAre(ElementsAre("Tytuł ZYSK", "ZYSK")));
    EXPECT_EQ(row_style("Grid1", 1).text, QColor(128, 128, 128));

    click("wydrukuj");
    EXPECT_THAT(printed("drk_alg_def").text(), HasSubstr("Stan kasy"));
    click("parametry");
    screenshot("algorithms_parameters");
    // While the parameters are shown, the same button serves to save them.
    EXPECT_EQ(text("bt_pok_par"), "zapisz");
    click_cell("grid_par", 4, "Nazwa");
    type("Stawka\n");
    click_cell("grid_par", 4, "Wartość");
    // Typed with a decimal comma, the value must still be stored as 0.23, at the index of its grid
    // row.
    type("0,23\n");
    click("wydrukuj");
    EXPECT_THAT(printed("drk_alg_par").text(), HasSubstr("Stawka"));
    click("zapisz");
    EXPECT_EQ(load_algorithm(root_path(), "ZYSK").parameters.zp[4], Decimal<5>::from_text(u"0.23"));

    click("bt_a");
    click("do schowka");
    expect_message("Skopiowane do schowka");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1;Stan kasy;@001@\r\n");
}

TEST_F(AlgorithmsPage, AFailedRowGetsZeroAndOneMessageNamesIt)
{
    // Division by zero fails the first row only: it shows 0, and the second row is still
    // evaluated.
    write_file("BLAD", {{.pozycja = 1, .nazwa = "Dzielenie", .status = "A", .algorytm = "1/0", .rodzaj = "W05"},
                        {.pozycja = 2, .nazwa = "Dalej", .status = "A", .algorytm = "7", .rodzaj = "W06"}});
    click("Command1");
    click("Command1");
    click("2025-03");
    EXPECT_TRUE(expect_message_titled("Błędy w algorytmie...").text.contains("1 (2025-03)"));
    EXPECT_THAT(grid_column("Grid1", "2025 - 03"), ElementsAre("0.0000", "7.0000"));
    // The zero on the screen is not a result, so nothing may be stored under W05; the list of
    // stored results below holds W06 alone.
    EXPECT_FALSE(book().rows(wyniki).key(2025, 3, QString("W05")).exists());
    click("wydrukuj");
    EXPECT_THAT(printed("dr_algw").text(), HasSubstr("Dalej"));

    right_click("bt_a");
    screenshot("algorithms_stored_results");
    EXPECT_THAT(grid_rows("grid_wyniki"), ElementsAre(ElementsAre("2025", "3", "W06", "7.00")));
}

TEST_F(AlgorithmsPage, AMissingRowsFileEmptiesTheRowsRatherThanKeepThePreviousOnes)
{
    write_file("AAA", {{.pozycja = 1, .nazwa = "Pierwszy", .status = "A", .algorytm = "1"}});
    write_file("BBB", {{.pozycja = 1, .nazwa = "Drugi", .status = "A", .algorytm = "2"}});
    click("Command1");
    click("Command1");
    // Only the rows are removed. The title stays, so BBB is still in the list and can be clicked.
    remove_file(root_path("BBB.ALG"));
    click_row("Grid2", 1);
    expect_message("Brak pliku: ");
    EXPECT_THAT(grid_rows("Grid1"), testing::IsEmpty());
    // Showing the empty rows must not write a new file in place of the missing one.
    EXPECT_FALSE(file_exists(root_path("BBB.ALG")));
}

TEST_F(AlgorithmsPage, TheRightToEditIsReadAgainAfterEachLogin)
{
    // Checked first under the original rights, so that the disabled buttons after the new login
    // can come only from the change.
    EXPECT_TRUE(is_enabled("Nowy plik"));
    set_rights("D");
    click("Wyloguj użytkownika");
    log_in();
    show_page();
    EXPECT_FALSE(is_enabled("Nowy plik"));
    EXPECT_FALSE(is_enabled("Usuń plik"));
    EXPECT_FALSE(is_enabled("do schowka"));
    EXPECT_FALSE(is_enabled("Command4"));
    EXPECT_FALSE(is_visible("bt_ed"));
}

} // namespace
} // namespace qal
