/*
 * Drives the pickers for an account of one level, for an account composed level by level and for a
 * document symbol through their windows, then checks what they return and what they leave in the
 * book. Each opening helper starts its picker inside run(), which comes back while the window is
 * still open, so a test can go on clicking and typing. The answer reaches picked, composed or
 * symbol once the window closes, so a test reads them after the click or key that ends the picker.
 */
#include "chart_fixture.h"
#include "ledger/ui/pickers.h"

namespace qal {
namespace {

using testing::ElementsAre;

class PickersTest : public ChartFixture {
protected:
    void SetUp() override { open_main_window(); }

    void find_accounts(int level, const QString& typed)
    {
        // Captures by copy, because the picker is still at work after this helper has returned.
        run([=, this] { picked = get_konto(book(), level, Account("202-0003-000000"), typed); });
    }

    void compose(const char* start)
    {
        run([=, this] { composed = get_kntb(context(), Account(start), 30_zl); });
    }

    void open_symbols()
    {
        run([this] { symbol = get_sym(book()); });
    }

    QStringList listed() { return grid_column("grid1", "Konto"); }
    Symbol stored_symbol(const char* code) { return book().rows(symbole).key(code).first().value(); }

    // Empty both while a picker is still open for the first time and after one is left without a
    // choice.
    std::optional<Account> picked;
    std::optional<ComposedAccount> composed;
    std::optional<QString> symbol;
};

TEST_F(PickersTest, ListsOneLevelFromTheTypedSegment)
{
    // The expected list leaves this account out: number zero is no choice at level 1.
    add_account("000-0000-000000", "Bez numeru");
    find_accounts(1, "");
    EXPECT_THAT(listed(), ElementsAre("130-0000-000000", "202-0000-000000", "401-0000-000000"));
    EXPECT_EQ(current_cell("grid1", "Konto"), "401-0000-000000");
    click("dość");
    EXPECT_FALSE(picked);

    find_accounts(2, "0002");
    screenshot("get_konto");
    press(Qt::Key_Tab);
    EXPECT_THAT(grid_column("grid1", "Opis"), ElementsAre("Alfa", "Papirus", "Żółw"));
    press(Qt::Key_Return);
    EXPECT_EQ(picked, Account("202-0002-000000"));
}

TEST_F(PickersTest, FiltersByDescriptionContractorOrTaxNumber)
{
    find_accounts(2, "");
    for (const auto& [filter, found] :
         {std::pair("zolw", 1), std::pair("dluga", 1), std::pair("526-025-02-74", 1), std::pair("--", 0)}) {
        fill("pole_filtr", filter);
        click("szukaj");
        // QStringList(n, text) repeats the text n times, so 1 expects this one account and 0 an
        // empty grid. The plain letters of zolw must find Żółw.
        EXPECT_EQ(listed(), QStringList(found, "202-0001-000000")) << filter;
    }
    // The last filter, --, left no rows, so Return has nothing to take and the picker must stay
    // open.
    EXPECT_EQ(focused(), "pole_filtr");
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    expect_window("get_konto");
}

TEST_F(PickersTest, ComposesAnAccountOfExistingLevelsOnly)
{
    compose("202-0003-000001");
    fill("pole_an1", "7777");
    // 7777 is not accepted as a segment: the account stays at 0003, and its last segment goes from
    // 000001 to zeros.
    EXPECT_EQ(text("pole_konto") + text("lab_an1"), "202-0003-000000.");
    press(Qt::Key_F2);
    double_click_row("grid1", 0);
    screenshot("get_kntb");
    EXPECT_FALSE(is_visible("pole_an2"));
    EXPECT_EQ(row_style("grid1", 0).background, QColor(252, 245, 160));
    EXPECT_EQ(row_style("grid1", 3).background, QColor(183, 234, 254));
    double_click_row("grid1", 3);
    double_click_row("grid1", 2);
    EXPECT_EQ(composed.value().key.value().dokument_k, "A-2/04");

    compose("202-0001-000000");
    click("Załóż konto");
    fill("pole_syn", "700");
    click("Zapisz nowe konto");
    fill("pole_syn", "700");
    // 700 was saved a moment ago with nothing beneath it, so no field for a next level appears and
    // the result ends in zeros.
    EXPECT_FALSE(is_visible("pole_an1"));
    click("Gotowe");
    EXPECT_EQ(composed.value().account, Account("700-0000-000000"));
}

TEST_F(PickersTest, SymbolsAreAddedCorrectedAndChosen)
{
    open_symbols();
    click("Nowy");
    type("ko\nKorekty\n7\nz\n202-0001-000000");
    screenshot("get_sym");
    click("Zapisz");
    EXPECT_EQ(stored_symbol("KO").konto_br, Account("202-0001-000000"));
    EXPECT_EQ(stored_symbol("KO").konto_nt, Account::none());

    click("Popraw");
    // The change to type X clears the konto_br that was saved under type z, while numer keeps its
    // 7.
    fill("pole_typ", "X");
    click("Zapisz");
    EXPECT_EQ(stored_symbol("KO").konto_br, Account());
    EXPECT_EQ(stored_symbol("KO").numer, 7);
    click("OK");
    EXPECT_EQ(symbol, "KO");
}

TEST_F(PickersTest, NoSymbolIsSavedOverAnother)
{
    // The number 41 marks the stored FZ, so the last check shows whether a refused save touched
    // it.
    book().change(SYMBOLE, stored_symbol("FZ").recno, [](Symbol& row) { row.numer = 41; });
    open_symbols();
    for (const auto& [button, typed] :
         {std::pair("Nowy", "FZ"), std::pair("Popraw", "FZ"), std::pair("Nowy", "BO"), std::pair("Nowy", "K")}) {
        // Popraw works on the current row, so typing FZ there would rename PK onto another symbol.
        click_row("grid1", row_with("grid1", "PK"));
        click(button);
        fill("pole_symbol", typed);
        click("Zapisz");
        expect_message("Jakiś marny ten symbol dokumentu");
        EXPECT_EQ(focused(), "pole_symbol");
    }
    EXPECT_EQ(stored_symbol("FZ").numer, 41);
}

TEST_F(PickersTest, TwinsAndUnwantedSymbolsAreDeletedButNeverBO)
{
    book().remove(SYMBOLE, stored_symbol("WB").recno);
    book().insert(SYMBOLE, {.symbol = "WB", .nazwa = "Pierwszy"});
    book().insert(SYMBOLE, {.symbol = "WB", .nazwa = "Drugi"});
    right_click("bt_end");
    open_symbols();
    click("Usuń");
    expect_message("symbol BO bywa potrzebny");
    click_row("grid1", row_with("grid1", "PK"));
    click("Usuń");
    answer_yes("usunąć symbol PK z listy");
    EXPECT_EQ(text("pole_symbol"), "FZ");
    EXPECT_THAT(grid_column("grid1", "Symbol"), ElementsAre("BO", "FS", "FZ", "RK", "WB"));
    // Of the two WB rows the one inserted first survives.
    EXPECT_EQ(stored_symbol("WB").nazwa, "Pierwszy");
    press(Qt::Key_Escape);
    EXPECT_FALSE(symbol);
}

} // namespace
} // namespace qal
