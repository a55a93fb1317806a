#include "posting/ui/station_test.h"

namespace qal {
namespace {

using test::GridTexts;

class Dictionaries : public StationTest {
protected:
    void open_page(const QString& caption)
    {
        open_main_window();
        click("Słowniki pomocnicze");
        click(caption);
    }

    void add_category(const QString& mask, const QString& code, const QString& description)
    {
        fill("pole_konto", mask);
        fill("pole_kod", code);
        fill("pole_opis", description);
        click("dopisz");
    }
};

TEST_F(Dictionaries, RulesAreTypedBesideTheChartSavedOnceAndDeleted)
{
    open_page("Przeksięgowania automatyczne");
    EXPECT_EQ(text("pole_tmp"), "490-0000-000000");
    fill("pole_src", "400-0000-000000");
    EXPECT_EQ(text("lab_src"), "???");
    EXPECT_EQ(current_row(), QStringList({"401", "Zużycie energii"}));
    fill("pole_src", "401-0000-000000");
    EXPECT_EQ(text("lab_src"), "Zużycie energii");
    fill("pole_trg", "550-0000-000000");
    click("Zapisz definicję");
    click("Zapisz definicję");
    fill("pole_trg", "599-0001-000000");
    click("Zapisz definicję");
    EXPECT_EQ(grid_rows(), GridTexts({{"401", "Zużycie energii", "490", "550", "Koszty zarządu"},
                                      {"401", "Zużycie energii", "490", "599-0001", ""}}));

    click_row({}, 1);
    screenshot("reposting_page");
    fill("pole_trg", "550-0000-000000");
    click("Skasuj definicję");
    answer_yes("z konta: 401-0000-000000  na konto: 599-0001-000000");
    EXPECT_EQ(grid_column({}, "na konto"), QStringList{"550"});
}

TEST_F(Dictionaries, TheStationAsksWhichOfSeveralRulesApplies)
{
    for (const char* target : {"550-0000-000000", "201-0001-000007"})
        book().insert(KS_AUT, {Account("401-0000-000000"), Account("490-0000-000000"), Account(target)});
    open_station(1);
    type_header("PK", "1");
    add_line("401", "WN", "10");
    expect_window("Opcje przeksięgowania konta: 401-0000-000000");
    EXPECT_EQ(text("pole_opis2"), "Rozrachunki - Krajowe - Żubr s.c.");
    EXPECT_FALSE(is_enabled("bt_k3"));
    screenshot("get_ksa");
    type("\t\n");
    add_line("401", "WN", "20");
    close_window();
    EXPECT_EQ(brief(station_lines(1)),
              QStringList({"401 WN 10.00", "490 MA 10.00", "201-0001-000007 WN 10.00", "401 WN 20.00"}));
}

TEST_F(Dictionaries, CategoriesAreKeptByMask)
{
    open_page("Kategorie dekretów");
    click("bk2");
    EXPECT_EQ(grid_column("grid_konta", "Konto"), QStringList({"201", "201-0001", "201-0001-000007", "221"}));
    click("dopisz");
    expect_message("nie może zawierać spacji");
    const std::array<QString, 5> refusals[] = {
        {R"(20?-0???-??????)", "A", "a", "po pierwszym znaku '?'", "pole_konto"},
        {R"(20?-????-??????)", " ", "a", "Niezdefiniowany kod", "pole_kod"},
        {R"(20?-????-??????)", "A", " ", "Niezdefiniowany opis", "pole_opis"},
    };
    for (const auto& [mask, code, description, refusal, field] : refusals) {
        add_category(mask, code, description);
        expect_message(refusal);
        EXPECT_EQ(focused(), field);
    }

    add_category(R"(20?-????-??????)", "ogol", "Ogólna");
    click_row("grid_konta", 1);
    EXPECT_EQ(text("pole_konto"), "201-0001-??????");
    EXPECT_EQ(grid_column("grid_kat1", "Kategoria"), QStringList{"OGOL"});
    add_category("201-0001-??????", "kraj", "Krajowa");
    add_category("201-0001-??????", "kraj", "Inna");
    answer_no("Mam zmienić opis?");
    EXPECT_EQ(grid_rows("grid_kat1"), GridTexts({{"201-0001-??????", "KRAJ", "Krajowa"}}));
    click("dopisz");
    answer_yes("Mam zmienić opis?");
    click("bt_typ2");
    click("dopisz");
    EXPECT_EQ(grid_rows("grid_kat1"), GridTexts({{"201-0001-??????", "KRAJ", "Inna"}}));
    EXPECT_EQ(grid_column("grid_konta", "Uwagi"), QStringList({"(kat.1)", "(kat.1)(kat.2)", "(kat.1)(kat.2)", ""}));

    EXPECT_FALSE(is_enabled("bt_usun1"));
    click_row("grid_kat1", 0);
    screenshot("categories_page");
    click("bt_usun1");
    answer_yes(R"(typu 1 kod kategorii 'KRAJ' dla kont typu: '201-0001-??????')");
    EXPECT_EQ(grid_column("grid_kat1", "Kategoria"), QStringList{"OGOL"});
    EXPECT_EQ(grid_column("grid_kat2", "Kategoria"), QStringList{"KRAJ"});
}

TEST_F(Dictionaries, ThePickerStartsOnTheTypedCodeAndEscapeEmptiesTheField)
{
    for (const char* code : {"AUTO", "BIURO", "BUDOWA"})
        book().insert(KATEGOR, {R"(4??-????-??????)", "1", code, "Koszty"});
    open_station(1);
    type_account("401");
    fill("pole_kat_1", "bu");
    press(Qt::Key_F2);
    expect_window("Konto: 401-0000-000000  Kategorie typu: 1");
    screenshot("get_kat");
    type("\n");
    EXPECT_EQ(text("pole_kat_1"), "BUDOWA");

    fill("pole_kat_1", "zz");
    press(Qt::Key_F2);
    EXPECT_EQ(current_cell({}, "Kategoria"), "AUTO");
    press(Qt::Key_Escape);
    EXPECT_EQ(text("pole_kat_1"), "");
}

TEST_F(Dictionaries, APostedLineTakesItsCategoryFromThePicker)
{
    book().insert(KATEGOR, {R"(401-????-??????)", "2", "PRAD", "Prąd"});
    open_station(1);
    type_header("PK", "1");
    add_line("401", "WN", "10");
    add_line("130", "MA", "10");
    click("GOTOWE - ZAKSIĘGUJ");
    activate("main_qal");
    click("Dziennik zapisów");
    double_click_row("grid_zapisy", row_with("grid_zapisy", "401"));
    click("Popraw");
    click("bt_kat2");
    click("OK");
    EXPECT_EQ(text("pole_kat2"), "PRAD");
}

TEST_F(Dictionaries, TransferPostingsJoinTheDocumentOnlyOnRequest)
{
    book().set(book().rows(konta).key(Account("401-0000-000000")), &Konto::sal_new_wn, 1200_zl);
    open_station(1);
    add_line("130", "WN", "1");
    const auto prepare = [&] {
        fill("pole_z", "401-0000");
        fill("pole_na", "490-0000-000000");
        click("Przygotuj");
    };

    click("przeks.aut.");
    click("Przygotuj");
    expect_message("Musisz dokładniej określić konta...");
    EXPECT_FALSE(is_enabled("Przenieś do dokumentu"));
    prepare();
    EXPECT_EQ(text("lab_na"), "Rozliczenie kosztów");
    EXPECT_EQ(grid_column({}, "Kwota MA"), QStringList({"1,200.00", ""}));
    screenshot("pks_aut");
    press(Qt::Key_Escape);
    EXPECT_EQ(station_lines(1).size(), 1u);

    click("przeks.aut.");
    prepare();
    click("Przenieś do dokumentu");
    EXPECT_EQ(brief(station_lines(1)), QStringList({"130 WN 1.00", "401 MA 1200.00", "490 WN 1200.00"}));
    EXPECT_EQ(grid_rows("grid1").size(), 3u);
}

} // namespace
} // namespace qal
