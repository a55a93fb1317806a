/*
 * Feeds lines to the console reached from the options page and compares the last line of its
 * output with the expected answer, for formulas, single figures and refused input alike.
 */
#include "chart_fixture.h"

namespace qal {
namespace {

using LedgerConsole = ChartFixture;

TEST_F(LedgerConsole, ComputesFormulasAndSingleFiguresAndNamesWhatALineLacks)
{
    save_settings(year_path(), GeneralSettings{.std_kons_id = login});
    open_main_window();
    click("Opcje dodatkowe");
    right_click("zmień / blokuj");
    type("tup rel\n\n");

    // 202-0001 stands at 40 MA after March and 1240 MA after April, so the first formula gives
    // 1240 / 3. dat_ksp gives the month's last day for a date past it and 1 for an earlier date.
    const std::pair<QString, QString> answers[]{
        {"oblicz 2025.04 @202-0001!SA!MA@ / 3", "413.33333"},
        {"oblicz 2025.04 1/0", "Nie można obliczyć formuły"},
        {"oblicz 2025.13 1", "Błąd: oczekiwano miesiąca"},
        {"test_form 2 @001@ + 1", "tak"},
        {"test_form @001@", "Błąd: oczekiwano liczby"},
        {"cnv_la 2 - @001@ + @003@", "@001@ + @002@"},
        {"pok_sal 2025.03 202-0001", "40.00 zł  MA"},
        {"dat_ksp 2024.02 2024.03.05", "29"},
        {"dat_ksp 2024.02 2023.12.05", "1"},
        {"ask_pc 2025.04 1 1 0 202 130", "202-0001 "},
        {"open_muv c:\\muv", "Brak dostępu"},
    };
    for (const auto& [line, answer] : answers) {
        fill("pole_line", line);
        click("Wykonaj");
        EXPECT_THAT(text("line_old").section(u'\n', -1), HasText(answer)) << qPrintable(line);
    }
    click("Koniec");
}

} // namespace
} // namespace qal
