/*
 * Drives the page of categories, where clicking a definition gathers the ledger lines that carry
 * its code. The gathered lines are one shared list: sorting, totals, filters, printing and the
 * copy to a workbook all work on it, and a new click on a definition gathers it afresh. The
 * fixture gives the lines known categories, so each step can be checked in the grid, in the
 * printout's layout and in the copied file.
 */
#include "platform/files/files.h"
#include "platform/ui/control.h"
#include "reports/report_groups.h"
#include "reports/ui/report_windows.h"
#include "shell/tables/documents.h"
#include "support/book_test.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The small year of 2025 with categories on March's lines of station 2, beside a book of 2024 with one more.
class CategoriesPage : public ReportWindowTest {
protected:
    CategoriesPage()
    {
        for (const auto& [konto, typ, kategoria] : {std::tuple("4?\?-???\?-??????", "1", "AB"),
                                                    {"202-???\?-??????", "1", "AB"},
                                                    {"201-???\?-??????", "1", "ZZ"},
                                                    {"??\?-???\?-??????", "2", "X1"}})
            book().insert(KATEGOR,
                          {.konto = konto, .typ = typ, .kategoria = kategoria, .opis = QString("Opis ") + kategoria});
        // The cost invoice's three lines, the cash payment's two and the receipt's two.
        categorise(book(), {{"AB", "X1"}, {"AB", "X1"}, {"AB", ""}, {"", "AB"}, {"AB", "X2"}, {"", ""}, {"", ""}});
        Book last_year = new_book(root_path("2024"), {2024, 3});
        last_year.insert(KONTA, {.konto = Account(cash), .opis = "Kasa"});
        last_year.insert(KONTA, {.konto = Account(capital), .opis = "Kapitał"});
        post(last_year, "2024.03.02"_date, "KP", 2, {{cash, "WN", 5_zl}, {capital, "MA", 5_zl}});
        categorise(last_year, {{"AB", ""}}, 2024);
    }

    // Gives the lines of March at station 2 their categories by position: the first pair goes to
    // the first line, and so on. Surplus pairs or lines are left alone. A new document in the
    // fixture's book that sorts among these would therefore shift the pairs onto other lines.
    static void categorise(Book& book, const std::vector<std::pair<QString, QString>>& kats, int year = 2025)
    {
        Transaction transaction = book.write();
        auto lines = book.rows(zapisy1).key(year, 3, 2).all();
        for (size_t index = 0; index < kats.size() && index < lines.size(); ++index) {
            lines[index].kat_1 = kats[index].first;
            lines[index].kat_2 = kats[index].second;
            book.update(ZAPISY, lines[index], &Zapis::kat_1, &Zapis::kat_2);
        }
        transaction.commit();
    }

    void show_page()
    {
        click("Kartoteka");
        click("Kategorie");
    }

    /// The named fields of a copy in the user's folder as an outside reader sees them: "a,b;a,b".
    QString copied_to_user(const QString& file, const QStringList& fields)
    {
        // Heads are put in small letters so that fields can be named without regard to their case
        // in the file. Numbers come out as Python floats, which is why 100 reads "100.0".
        return run_python(R"(
import sys, xlrd
path, names = sys.argv[1], sys.argv[2:]
sheet = xlrd.open_workbook(path).sheet_by_index(0)
heads = [head.lower() for head in sheet.row_values(0)]
rows = [dict(zip(heads, sheet.row_values(row))) for row in range(1, sheet.nrows)]
print(';'.join(','.join(str(row[name]) for name in names) for row in rows), end='')
)",
                          QStringList{drive_c(file)} + fields);
    }
};

TEST_F(CategoriesPage, GathersSortsTotalsAndPrintsACategorysLines)
{
    show_page();
    EXPECT_THAT(grid_column("Grid1", "Kategoria"), ElementsAre("AB", "AB", "ZZ"));
    EXPECT_THAT(grid_column("Grid2", "Kategoria"), ElementsAre("X1"));
    EXPECT_EQ(text("lab_kat"), ".....");
    EXPECT_FALSE(is_enabled("bt_dr"));
    // No definition has been clicked yet, so there is no mask or type to open the window with.
    click("Zap.bez kateg.");
    expect_message("Najpierw wskaż jakąś definicję...");

    click_row("Grid1", 1);
    EXPECT_EQ(text("lab_kat"), "AB");
    EXPECT_EQ(text("ch_plk"), "kopia zestawienia do pliku: c:\\lista_zap_AB");
    EXPECT_EQ(colour("Label1"), ui::colour::yellow);
    EXPECT_EQ(colour("bt_mi"), ui::colour::green);
    EXPECT_THAT(grid_column("Grid3", "Konto"),
                ElementsAre("401-0000-000000", "404-0000-000000", "202-0001-000000", "100-0000-000000"));
    EXPECT_THAT(grid_rows("Grid3")[2],
                ElementsAre("2025", "3", "02/000001/3", "202-0001-000000", "", "100.00", "2025.03.03", "FZ/nr 20250303",
                            "2025.03.03", "Żółta opłata", "", "", "AB", "", "", testing::_, testing::_, testing::_));
    screenshot("kategorie");

    click("bt_kn");
    EXPECT_THAT(grid_column("Grid3", "Konto"),
                ElementsAre("100-0000-000000", "202-0001-000000", "401-0000-000000", "404-0000-000000"));
    for (const auto& [sort, layout] :
         {std::pair("bt_mi", "kat_lism"), {"bt_kn", "kat_lisk"}, {"bt_dt", "kat_lisd"}, {"bt_kg", "kat_list2"}}) {
        click(sort);
        click("Drukuj");
        EXPECT_THAT(printed(layout).text(), HasSubstr("AB  (typ: 1)")) << layout;
    }
    // The copy follows the last sort, by the other category: the blank one first, then X1 twice
    // and X2.
    EXPECT_EQ(copied_to_user("lista_zap_AB.xls", {"konto", "kat_2"}),
              "202-0001-000000,;401-0000-000000,X1;404-0000-000000,X1;100-0000-000000,X2");

    // Sums the gathered lines by the first three characters of the account: debit with its number
    // of lines, then credit with its number. The copy gets "_S" in its name, so it does not
    // replace that of the list.
    click("Syntetyka");
    EXPECT_EQ(colour("ba_s"), ui::colour::green);
    EXPECT_THAT(grid_rows("Grid3"), ElementsAre(ElementsAre("Konto synt.", "100", "0.00", "0", "100.00", "1"),
                                                ElementsAre("Konto synt.", "202", "0.00", "0", "100.00", "1"),
                                                ElementsAre("Konto synt.", "401", "70.50", "1", "0.00", "0"),
                                                ElementsAre("Konto synt.", "404", "29.50", "1", "0.00", "0")));
    click("Drukuj");
    const Printout totals = printed("kat_agr");
    EXPECT_THAT(totals.text(), HasSubstr("kryterium: konto syntetyczne"));
    EXPECT_EQ(copied_to_user("lista_zap_AB_S.xls", {"klucz", "suma_ma"}), "100,100.0;202,100.0;401,0.0;404,0.0");

    // Every year's book: the line of 2024 comes first.
    click("Pobierz wszystkie lata księgi");
    click("ba_r");
    EXPECT_THAT(grid_column("Grid3", "Wartość"), ElementsAre("2024", "2025"));

    // The other type, sorted by the first category.
    click_row("Grid2", 0);
    EXPECT_THAT(grid_column("Grid3", "Konto"), ElementsAre("401-0000-000000", "404-0000-000000"));
    click("Kateg.");
    click("Drukuj");
    EXPECT_THAT(printed("kat_list1").text(), HasSubstr("X1  (typ: 2)"));
}

TEST_F(CategoriesPage, AReportGroupAndAMaskNarrowTheListAndThePickerKeepsIt)
{
    const auto group = save_group(book(), {.kod = "KOSZTY", .nazwa = "Koszty działalności"});
    ASSERT_TRUE(group);
    ASSERT_TRUE(add_group_line(book(), {.grp_id = group->grp_id, .typ_pola = "KNT", .pole = "4?\?-???\?-??????"}));
    // The first pattern lets in 401 and 404 and this one takes 404 out again, so 401 is the one
    // line expected.
    ASSERT_TRUE(
        add_group_line(book(), {.grp_id = group->grp_id, .typ_pola = "KNT", .pole = "404-???\?-??????", .inout = "!"}));
    show_page();
    click_row("Grid1", 0);

    // An unknown code filters nothing.
    fill("pole_grupa", "BRAK");
    click("Ustaw filtr");
    EXPECT_EQ(grid_rows("Grid3").size(), 4u);

    // Picking a group only fills in its code; the four lines stay until the filter is applied.
    click("Command5");
    expect_window("get_grupa");
    click("OK");
    EXPECT_EQ(text("pole_grupa"), "KOSZTY");
    EXPECT_EQ(grid_rows("Grid3").size(), 4u);
    click("Ustaw filtr");
    EXPECT_THAT(grid_column("Grid3", "Konto"), ElementsAre("401-0000-000000"));
    // "C" clears the inputs, but removed lines come back only with a new gathering.
    click("Command1");
    EXPECT_EQ(text("pole_grupa"), "");
    EXPECT_EQ(text("pole_filtr"), "??\?-???\?-??????");
    click("Ustaw filtr");
    EXPECT_THAT(grid_column("Grid3", "Konto"), ElementsAre("401-0000-000000"));

    // Clicking the definition gathers its lines again, which brings back those the group had
    // removed.
    click_row("Grid1", 0);
    fill("pole_filtr", "202-???\?-??????");
    click("Ustaw filtr");
    EXPECT_THAT(grid_column("Grid3", "Konto"), ElementsAre("202-0001-000000"));

    // Another page and back clear the view.
    click("Dziennik zapisów");
    click("Kategorie");
    EXPECT_THAT(grid_rows("Grid3"), IsEmpty());
    EXPECT_FALSE(is_enabled("Ustaw filtr"));
}

TEST_F(CategoriesPage, ShowsTheCategoriesInUseSearchesByCodeAndOpensTheLinesWithoutOne)
{
    show_page();
    // Narrows the definitions to codes that lines really carry, so ZZ goes. The button's caption
    // then names what the next click will do.
    click("Command2");
    EXPECT_EQ(text("Command2"), "Pokaż całość");
    EXPECT_THAT(grid_column("Grid1", "Kategoria"), ElementsAre("AB", "AB"));
    EXPECT_EQ(row_style("Grid1", 0).background, QColor(0, 255, 255));
    click("Command2");
    EXPECT_THAT(grid_column("Grid1", "Kategoria"), ElementsAre("AB", "AB", "ZZ"));

    // The search moves to the first code that begins with the typed text, but the focus stays in
    // the field so that typing can go on.
    fill("pole_seek1", "Z");
    EXPECT_EQ(text("lab_kat"), "ZZ");
    EXPECT_THAT(grid_rows("Grid3"), IsEmpty());
    EXPECT_EQ(focused(), "pole_seek1");
    // A copy that cannot be written is named, and the list is printed all the same.
    make_folder(drive_c("lista_zap_ZZ.xls"));
    click("Drukuj");
    expect_message("lista_zap_ZZ.xls");
    EXPECT_THAT(printed("kat_lism").text(), HasSubstr("ZZ  (typ: 1)"));
    // No code begins with Q: the grid stays on ZZ, but the filter is switched off.
    fill("pole_seek1", "Q");
    EXPECT_EQ(current_cell("Grid1", "Kategoria"), "ZZ");
    EXPECT_FALSE(is_enabled("Ustaw filtr"));

    // The window takes its mask and type from the current definition, which is still ZZ.
    click("Zap.bez kateg.");
    expect_window("pok_bez");
    EXPECT_EQ(title(), "Analiza filtra: 201-???\?-??????  dla kategorii nr: 1");
    screenshot("pok_bez_kategorie");
}

} // namespace
} // namespace qal
