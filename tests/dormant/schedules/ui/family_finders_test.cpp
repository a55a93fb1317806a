/*
 * Drives the client finder, the goods finder and the month schedule from the console, on one small
 * set of clients, orders, goods and stock. Selecting a row in a finder refreshes the figures
 * beside it, and the values handed back on closing come from that last selection. The schedule
 * window also writes: a click on a day's text copies the day before, while a click on its number
 * loads the fields that Zapisz stores. Failed writes are forced in between, so the final check of
 * the stored rows covers them too.
 */
#include "dormant/schedules/ui/schedule_fixture.h"
#include "shell/family/clients.h"
#include "shell/family/orders.h"
#include "shell/family/schedules.h"
#include "support/values.h"

namespace qal {
namespace {

class FamilyFinders : public ScheduleConsole {
protected:
    void SetUp() override
    {
        install_staff({{.kod = 1, .nazwa = "Ala", .imie = "Alicja", .nazwisko = "Ząbek", .plan = "T"}});
        open_console();
        const DateTime registered(Date(2025, 2, 3), 9);
        Transaction transaction = store().write();
        store().insert(KLI, {.kod = 7,
                             .nazwa = "Kowalski i S-ka",
                             .kod_poczt = "00-950",
                             .miasto = "Warszawa",
                             .adres = "Marszałkowska 1"});
        // This client has a first name and surname but no company name, and it owns the only
        // order, so the other client serves as the case without orders.
        store().insert(KLI, {.kod = 8, .imie = "Łucja", .nazwisko = "Żak", .miasto = "Łódź"});
        store().insert(ZLC, {.klient = 8, .zlecenie = 12, .time_rej = registered});
        store().insert(ZLO,
                       {.time_rej = registered, .zlecenie = 12, .nazwa = "Przegląd", .pracownik = 1, .cenab = 150_zl});
        store().insert(KAT, {.indeks = 5,
                             .nazwa = "Śruba M6",
                             .jedn_m1 = "szt",
                             .przelicz = 0.01_qty,
                             .jedn_m2 = "kg",
                             .cenab = 0.20_zl});
        store().insert(MAG, {.indeks = 5, .magazyn = "2", .stan = 300_qty, .stan_dp = 250_qty});
        transaction.commit();
    }
};

TEST_F(FamilyFinders, TheClientFinderFindsByLetterAndListsTheClientsOrderLines)
{
    execute("znajdz_kli");
    expect_window("Znajdź klienta");
    EXPECT_EQ(text("lb31"), "Ź");
    // A letter button writes its letter into the search field, and the grid moves to the first
    // surname that matches.
    click("lb30");
    EXPECT_EQ(text("pole_seek"), "Ż");
    EXPECT_EQ(current_cell("grid1", "Nazwisko"), "Żak");
    EXPECT_EQ(grid_rows("list1"), (test::GridTexts{{"2025.02.03-    12", "Przegląd", "Ala", "150.00"}}));
    EXPECT_EQ(text("lab_zlecenia"), "Zleceń: 1   pierwsze: 2025.02.03   ostatnie: 2025.02.03");
    screenshot("dormant/znajdz_kli");
    click_row("grid1", 0);
    // The client in row 0 has no orders: the list keeps one blank row with the value 0, and the
    // answer has zero counts and empty dates.
    EXPECT_EQ(grid_rows("list1"), (test::GridTexts{{"", "", "", "0"}}));
    press(Qt::Key_Return);
    EXPECT_EQ(answer(), "kod = 7\ntb_lp = 0\nglob_ilosc = 0\nglob_od = \nglob_do =");
}

TEST_F(FamilyFinders, TheGoodsFinderShowsTheStockPerWarehouse)
{
    execute("znajdz_tow");
    expect_window("Znajdź towar");
    EXPECT_EQ(text("lb36"), "0");
    // The smaller of 300 and 250 is shown, and 250 x 0.01 gives 2.50 in the second unit. Warehouse
    // 1 has no row and shows dashes.
    EXPECT_EQ(text("lab_il1_02") + '|' + text("lab_il2_02") + '|' + text("lab_il1_01"), "    250.00|      2.50|---.--");
    screenshot("dormant/znajdz_tow");
    press(Qt::Key_Escape);
    // Escape still hands back the warehouse tag.
    EXPECT_EQ(answer(), "glob_mag = 2");
}

TEST_F(FamilyFinders, TheMonthScheduleLoadsADayCopiesThePreviousOneAndStoresTheFields)
{
    {
        Transaction transaction = store().write();
        // 28 February is the day before 1 March 2025, so the first day on show has something to
        // copy from another month.
        store().insert(GRAF, {.pracownik = 1, .data = Date(2025, 2, 28), .godzina = "22:00", .czas = 180});
        store().insert(GRAF, {.pracownik = 1, .data = Date(2025, 3, 5), .godzina = "08:00", .czas = 450});
        transaction.commit();
    }
    execute("pok_graf 1 2025 3");
    expect_window("pok_graf");
    EXPECT_EQ(text("lab_kto") + '|' + text("lab_miesiac"), "(1)  Alicja Ząbek|MARZEC");
    EXPECT_EQ(text("la05"), "08:00 - 15:30     -    7.5 h");
    EXPECT_EQ(text("la31"), "brak danych");

    {
        // While the directory is read-only the copy fails with a message and the day keeps its old
        // text. The same click succeeds after the block.
        const auto locked = read_only_root();
        click("la01");
        EXPECT_THAT(expect_message("Nie można zapisać").text.toStdString(), testing::HasSubstr("RODZINA.DBC"));
    }
    EXPECT_EQ(text("la01"), "brak danych");
    click("la01");
    EXPECT_EQ(text("la01"), "22:00     -    3.0 h");
    click("la03");
    // The 2nd has no schedule, so there is nothing to copy into the 3rd.
    EXPECT_EQ(text("la03"), "brak danych");

    click("lb05");
    // The stored 450 minutes appear in the field as 7.5 hours.
    EXPECT_EQ(text("pole_godzina") + ' ' + text("pole_czas"), "08:00 7.5");
    EXPECT_EQ(focused(), "pole_godzina");
    // The digits 0730 become 07:30, and 8 hours are stored as 480 minutes, so the day ends at
    // 15:30.
    type("0730\t8\t");
    screenshot("dormant/pok_graf");
    click("Zapisz");
    EXPECT_EQ(text("la05"), "07:30 - 15:30     -    8.0 h");
    {
        const auto disk = full_disk();
        click("lb06");
        click("Zapisz");
        EXPECT_THAT(expect_message("Nie można zapisać").text.toStdString(), testing::HasSubstr("RODZINA.DBC"));
    }
    EXPECT_EQ(text("la06"), "brak danych");
    press(Qt::Key_Escape);

    std::vector<int> minutes;
    for (const WorkTime& row : store().rows(graf1).key(1).all())
        minutes.push_back(row.czas);
    // In date order: 28 February, its copy on 1 March, and 5 March changed from 450 to 480. The
    // failed save on the 6th left no row.
    EXPECT_THAT(minutes, testing::ElementsAre(180, 180, 480));
}

} // namespace
} // namespace qal
