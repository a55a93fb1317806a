/*
 * Follows an account's forecast from the past books through the forecast window into the stored
 * table, and from there into the account card and the calculation algorithms. The fixture adds two
 * earlier books, because the regression needs the same month from several years. The long test is
 * one chain: the algorithm is defined and evaluated first, while no forecast is stored, and again
 * at the end, when it must return the saved figure. The short test checks that restricted accounts
 * keep the window shut.
 */
#include "reports/ui/report_windows.h"
#include "shell/context.h"
#include "shell/tables/chart.h"
#include "support/book_test.h"

namespace qal {
namespace {

using testing::ElementsAre;

/// The program on the small year of 2025, beside the books of 2024 and 2023, each with cash taken in March.
class ForecastWindow : public ReportWindowTest {
protected:
    ForecastWindow()
    {
        for (const auto& [year, cash_in] : {std::pair(2024, 500_zl), std::pair(2023, 300_zl)}) {
            // Each earlier year gets its own folder beside the current one, which is where the
            // window looks for past books. The accounts go in before the entry that uses them.
            Book earlier = new_book(root_path(QString::number(year)), {year, 3});
            earlier.insert(KONTA, {.konto = Account(cash), .opis = "Kasa"});
            earlier.insert(KONTA, {.konto = Account(capital), .opis = "Kapitał"});
            post(earlier, {year, 3, 2}, "KP", 1, {{cash, "WN", cash_in}, {capital, "MA", cash_in}});
        }
    }

    void open_from_menu(const QString& account)
    {
        click("Kartoteka");
        click("Konta");
        right_click_row("grid_konta", row_with("grid_konta", account));
        click("Prognozowanie wyników");
    }

    /// A field of the shown forecast page; the shown past page has one of the same name first.
    QString forecast_field(const QString& name) { return text(name + "#2"); }

    // Relies on the algorithm file and the options that the test set up earlier, and only picks
    // the month again to have the figures recalculated.
    void evaluate_cash_turnover()
    {
        click("Analizy, raporty, rozliczenia");
        click("Algorytmy obliczeniowe");
        click("2025-03");
    }
};

TEST_F(ForecastWindow, LearnsFromThreeBooksForecastsByHandAndTheAlgorithmsTakeWhatWasSaved)
{
    click("Analizy, raporty, rozliczenia");
    click("Algorytmy obliczeniowe");
    click("Nowy plik");
    fill("pole_tytul", "Wpływy do kasy");
    fill("pole_plik", "wplywy");
    click("bt_zap_pl");
    click("bt_ed");
    fill("pole_nazwa", "Wpływy");
    fill("pole_tresc", "@100!OM!WN@");
    click("bt_zapisz");
    click("ch_rok1");
    click("ch_roki");
    click("ch_prog");
    click("2025-03");
    // Without a stored forecast, next March of the account has no figures.
    EXPECT_THAT(grid_column("Grid1", "2026 - 03"), ElementsAre("0.0000"));

    open_from_menu("100");
    expect_window("prog_knt");
    EXPECT_EQ(title(), "Prognozowanie wyników - konto: 100-0000-000000  Kasa");
    // No books exist for 2021 and 2022, so those years cannot be chosen as a source.
    EXPECT_FALSE(is_enabled("2021"));
    EXPECT_FALSE(is_enabled("2022"));
    EXPECT_TRUE(is_enabled("2023"));
    EXPECT_EQ(text("lab_typ"), "kalkulacja z wykorzystaniem regresji liniowej");
    EXPECT_EQ(text("lab_mies"), "STYCZEŃ");
    EXPECT_EQ(text("bt_prog"), "Prognozuj STYCZEŃ");
    // March of 2023, 2024 and 2025 took 300, 500 and 40 in: a line falling 130 a year.
    EXPECT_EQ(text("o_WN_3"), "40.00");
    EXPECT_EQ(text("s_WN_3"), "1,170.00");
    // The mean of the three years is 280 at 2024, and two years on the line gives 280 − 2 × 130 =
    // 20. For 2028 it runs below zero, 280 − 4 × 130 = −240, and is not cut off.
    EXPECT_EQ(forecast_field("o_WN_3"), "20.00");
    click("2028");
    EXPECT_EQ(forecast_field("o_WN_3"), "-240.00");
    click("2026");
    click("03");
    EXPECT_EQ(text("lab_mies"), "MARZEC");
    screenshot("prog_knt");

    // While all twelve months are selected, picking one month leaves the button on three years.
    // The option is switched off again so that the steps below work on March alone.
    click("x12");
    EXPECT_EQ(text("bt_prog"), "Prognozuj 3 lata");
    click("01");
    EXPECT_EQ(text("bt_prog"), "Prognozuj 3 lata");
    click("x12");
    click("03");

    // The weighted mean, 1 × 300 + 2 × 500 + 3 × 40 over 6 to whole units, hides the regression's button.
    click("sred.waż.");
    EXPECT_FALSE(is_checked("regr.lin."));
    EXPECT_FALSE(is_visible("bt_reg"));
    click("bt_prog");
    EXPECT_EQ(text("lab_typ"), "kalkulacja z wykorzystaniem średniej ważonej");
    EXPECT_EQ(forecast_field("o_WN_3"), "237.00");
    click("regr.lin.");
    EXPECT_FALSE(is_checked("sred.waż."));

    // The lines' dialog stays open beside the window, shows what a forecast fitted, and gives back what was typed.
    click("bt_reg");
    expect_window("def_reg");
    activate("prog_knt");
    // Forecasting while the other dialog is open must refresh its coefficients: slope −130 and
    // intercept 280 + 130 × 2024 = 263,400.
    click("bt_prog");
    activate("def_reg");
    EXPECT_EQ(text("owa"), "-130.0000");
    EXPECT_EQ(text("owb"), "263,400.0000");
    // Typed coefficients give 10 × 2026 − 20000 = 260, and 270 a year later. They take effect only
    // once the question after a right click is answered with yes; a no leaves the regression's 20.
    fill("owa", "10");
    fill("owb", "-20000");
    screenshot("def_reg");
    click("Zamknij");
    expect_window("prog_knt");

    right_click("bt_prog");
    answer("Czy przeliczyć MARZEC przy użyciu nastaw ręcznych?", "Nie");
    EXPECT_EQ(forecast_field("o_WN_3"), "20.00");
    right_click("bt_prog");
    answer("Czy przeliczyć MARZEC przy użyciu nastaw ręcznych?", "Tak");
    EXPECT_EQ(forecast_field("o_WN_3"), "260.00");
    click("2027");
    EXPECT_EQ(forecast_field("o_WN_3"), "270.00");
    click("2026");

    // Overwrites the forecast field, the second of that name, using a decimal comma. From here on
    // the typed figure has to replace the calculated 260 wherever the forecast is used.
    fill("o_WN_3#2", "1234,56");
    click("<>");
    screenshot("prog_knt_chart");
    click("Zapisz wyniki");
    expect_message("Prognozy zostały zapamiętane dla potrzeb algorytmów obliczeniowych...");
    click("Koniec");
    // Three forecast years of twelve months each are stored for the one account.
    EXPECT_EQ(book().rows(PROGNOZA).count(), 36);
    EXPECT_EQ(book().rows(prognoza).key(2026, 3, Account(cash)).first()->miesiac_wn, 1234.56_zl);
    const auto next_year = book().rows(prognoza).key(2026).all();
    // The running total in the row after March must contain the typed 1234.56, so it is summed
    // from the final figures and not from those first calculated.
    EXPECT_EQ(next_year[3].rok_wn, next_year[0].miesiac_wn + next_year[1].miesiac_wn + 1234.56_zl);

    // The account card opens the stored forecast.
    click("Kartoteka");
    click("Konta");
    click_row("grid_konta", row_with("grid_konta", "100"));
    click("pokaż");
    expect_window("pok_konto");
    click("Prognoza");
    expect_window("prog_knt");
    EXPECT_EQ(text("lab_typ"), "dane pobrane z archiwum prognoz");
    click("03");
    EXPECT_EQ(forecast_field("o_WN_3"), "1,234.56");
    press(Qt::Key_Escape);
    expect_window("pok_konto");
    press(Qt::Key_Escape);

    evaluate_cash_turnover();
    EXPECT_THAT(grid_column("Grid1", "2026 - 03"), ElementsAre("1,234.5600"));
}

TEST_F(ForecastWindow, StaysShutForAnAccountWhoseAmountsTheUserMayNotSee)
{
    // The restriction names the beginning of an account number. Logging out and in again makes the
    // program work with the new rights.
    context().root_settings.restricted.stk_konto[0] = "100-0000";
    set_rights("A,O");
    click("Wyloguj użytkownika");
    log_in();
    open_from_menu("100");
    EXPECT_FALSE(is_open("prog_knt"));
    // The same user still gets the window for another account, so it is the account that is barred
    // and not the forecast itself.
    open_from_menu("800");
    expect_window("prog_knt");
}

} // namespace
} // namespace qal
