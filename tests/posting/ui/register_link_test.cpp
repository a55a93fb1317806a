/*
 * Checks that a VAT register entry made from a station window stays tied to the document typed
 * there. Picking a symbol that has a register opens the entry form, saving the form proposes the
 * lines of the document, and the entry carries the month, station and position that the document
 * is due to get. Posting settles this key, abandoning the document sets it to zeros, and the tests
 * read it back through links().
 */
#include "platform/ui/control.h"
#include "posting/ui/station_test.h"
#include "vat/registers.h"

namespace qal {
namespace {

using testing::ElementsAre;

/// A book with a purchase and a sales register, and with accounts for the symbol FZ.
class RegisterLink : public StationTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(create_register(book(), {1, RegisterKind::sales, "Sprzedaż"}));
        ASSERT_TRUE(create_register(book(), {2, RegisterKind::purchases, "Zakupy"}));
        // The symbol FZ must already be in the book, since value() needs a row. The change is made
        // on a copy and reaches the book only through update().
        Symbol purchase = book().rows(symbole).key("FZ").first().value();
        purchase.konto_br = Account("201-0001-000007");
        purchase.konto_vt = Account("221-0000-000000");
        purchase.konto_nt = Account("401-0000-000000");
        book().update(SYMBOLE, purchase);
        open_station(4);
    }

    // Finds the row by its text, so the order of the list does not matter. The window that follows
    // depends on the state: the register form when no entry is waiting, the station window when
    // one is.
    void pick_symbol(const QString& symbol)
    {
        focus("pole_symbol");
        press(Qt::Key_F2);
        double_click_row("grid1", row_with("grid1", symbol));
    }

    void enter_invoice()
    {
        pick_symbol("FZ");
        expect_window("new_rej");
        fill("pole_rejestr", "2");
        fill("pole_dokument", "F/17");
        // The gross 123.00 splits into 100.00 net and 23.00 VAT, the amounts that the proposed
        // lines put on accounts 401 and 221.
        fill("pole_brutto", "123\t");
        click("Zapisz");
    }

    /// The month, station and position that each purchase entry is linked to.
    std::vector<std::array<int, 3>> links()
    {
        std::vector<std::array<int, 3>> links;
        for (const Zakup& entry : book().rows(R_ZAKUP).all())
            links.push_back({entry.m_zap, entry.s_zap, entry.p_zap});
        return links;
    }
};

TEST_F(RegisterLink, SymbolOfARegisterProposesTheLinesAndPostingLinksTheEntry)
{
    enter_invoice();
    EXPECT_THAT(brief(station_lines(4)), ElementsAre("201-0001-000007 MA 123.00", "221 WN 23.00", "401 WN 100.00"));
    EXPECT_EQ(focused(), "pole_dokument");
    EXPECT_EQ(text("pole_dokument"), "F/17");
    EXPECT_EQ(colour("bt_rej"), ui::colour::red);

    // An entry is already waiting, so the same symbol leads back to the document instead of
    // opening a second form.
    pick_symbol("FZ");
    expect_window("new_dok");
    // Moving the date to April before posting changes the month of the key from 3 to 4; station 4
    // and position 1 stay.
    fill("pole_data", "20250401");
    click("GOTOWE - ZAKSIĘGUJ");
    EXPECT_THAT(links(), ElementsAre(std::array{4, 4, 1}));
    EXPECT_EQ(book().rows(R_ZAKUP).first()->time_rej, journal().at(0).time_rej);

    // A second document from the same station, made without an entry, must leave the first link as
    // it was.
    type_header("PK", "1");
    add_line("401", "WN", "5");
    add_line("130", "MA", "5");
    click("GOTOWE - ZAKSIĘGUJ");
    EXPECT_THAT(links(), ElementsAre(std::array{4, 4, 1}));
}

TEST_F(RegisterLink, PostedPurchaseFromANewContractorShowsItsDocumentOnTheRegisterPage)
{
    pick_symbol("FZ");
    fill("pole_rejestr", "2");
    fill("pole_dokument", "F/18");
    fill("pole_nip", "111-222-33-44");
    fill("pole_nazwa_1", "Młyn Gdańsk");
    fill("pole_brutto", "1230");
    click("Zapisz");
    click("GOTOWE - ZAKSIĘGUJ");
    EXPECT_THAT(brief(journal()), ElementsAre("201-0001-000007 MA 1230.00", "221 WN 230.00", "401 WN 1000.00"));
    // The tax number was typed with hyphens but is looked up by its digits alone.
    EXPECT_EQ(book().rows(adr_knt2).key("1112223344").first().value().nazwa_1, "Młyn Gdańsk");

    activate("main_qal");
    click("Rejestry VAT");
    click_row("grid_rej", 1);
    // Columns 19 to 22, counted from zero, hold the year, month, station and position of the
    // linked document.
    EXPECT_THAT(current_row("grid_zap").mid(19, 4), ElementsAre("2025", "3", "4", "1"));
}

TEST_F(RegisterLink, OnlyTheLastEntryIsLinkedAndEachWindowUsesItsOwnKey)
{
    enter_invoice();
    open_station(9);
    EXPECT_EQ(colour("bt_rej"), ui::colour::light_grey);
    open_station(4);

    // The form opens with the values of the last entry. Saving it adds a second entry, while the
    // three proposed lines are not doubled.
    right_click("zapis w rejestrze VAT");
    EXPECT_EQ(text("pole_rejestr"), "2");
    EXPECT_EQ(text("pole_brutto"), "123.00");
    click("Zapisz");
    EXPECT_EQ(station_lines(4).size(), 3u);
    fill("pole_data", "20250401");
    click("GOTOWE - ZAKSIĘGUJ");
    // Only the second entry follows the document to April; the first keeps the key it was given
    // when it was saved in March.
    EXPECT_THAT(links(), ElementsAre(std::array{3, 4, 1}, std::array{4, 4, 1}));
}

TEST_F(RegisterLink, AnAbandonedDocumentTakesTheLinkFromItsEntriesAndGivesNoneToTheNext)
{
    enter_invoice();
    right_click("zapis w rejestrze VAT");
    click("Zapisz");
    // Both entries hold the key before anything is posted, so abandoning the document has to clear
    // both.
    EXPECT_THAT(links(), ElementsAre(std::array{3, 4, 1}, std::array{3, 4, 1}));
    click("usuń wszystkie dekrety");
    answer_yes("KASOWANIE ZAPISU");
    EXPECT_THAT(links(), ElementsAre(std::array{0, 0, 0}, std::array{0, 0, 0}));
    EXPECT_EQ(colour("bt_rej"), ui::colour::light_grey);

    // The next document takes the key that the entries had, and none of them.
    type_header("PK", "1");
    add_line("401", "WN", "5");
    add_line("130", "MA", "5");
    click("GOTOWE - ZAKSIĘGUJ");
    EXPECT_EQ(journal().at(0).pozycja, 1);
    EXPECT_THAT(links(), ElementsAre(std::array{0, 0, 0}, std::array{0, 0, 0}));

    // Lines taken away one by one abandon the document too; a posted document keeps its entry.
    enter_invoice();
    // Row 0 is taken each time because the remaining lines move up; three rounds remove the three
    // proposed lines.
    for (int line = 0; line < 3; ++line) {
        click_row("grid1", 0);
        click("usuń dekret");
    }
    EXPECT_THAT(links(), ElementsAre(std::array{0, 0, 0}, std::array{0, 0, 0}, std::array{0, 0, 0}));
    enter_invoice();
    click("GOTOWE - ZAKSIĘGUJ");
    click("usuń wszystkie dekrety");
    // The last entry has position 2, as the PK document posted above took position 1.
    EXPECT_THAT(links(),
                ElementsAre(std::array{0, 0, 0}, std::array{0, 0, 0}, std::array{0, 0, 0}, std::array{3, 4, 2}));
}

TEST_F(RegisterLink, EnterInAnEmptySymbolPicksOneAndStaysThere)
{
    // The first Enter leaves the date field, where the window starts; the second falls on the
    // empty symbol and opens the list.
    type("\n\n");
    double_click_row("grid1", row_with("grid1", "PK"));
    EXPECT_EQ(focused(), "pole_symbol");
    EXPECT_EQ(text("pole_symbol_k"), "PK");
}

} // namespace
} // namespace qal
