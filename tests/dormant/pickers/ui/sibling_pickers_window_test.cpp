/*
 * Drives the category and classification pickers as a user would: a command typed into the console
 * opens the window, clicks and keys work it, and answer() gives the values handed back on closing.
 * The fixtures fill the same store that the windows read, so a test can also write behind an open
 * window or check what a save really stored. Steps within a test build on each other, since a
 * later command or click starts from the state that the earlier one left.
 */
#include "dormant/schedules/ui/schedule_fixture.h"
#include "shell/family/classifications.h"

namespace qal {
namespace {

class CategoryPicker : public ScheduleConsole {
protected:
    void SetUp() override
    {
        // Customers are installed before the console opens, while the category goes in afterwards,
        // because store() is used with the console open.
        install_customers({{.kod = 15, .nazwa = "Gamma SA"}, {.kod = 16, .nazwa = "Delta"}});
        open_console();
        store_category({.kontr_kat = "STALA", .kontr_opis = "Stałe", .kontr_nr = 1, .kontr_dt = Date(2025, 1, 2)});
    }

    // Writes straight to the store and past the window, which also lets a test play another user
    // while the picker is open.
    void store_category(const ContractCategory& category)
    {
        Transaction transaction = store().write();
        store().insert(KNOT, category);
        transaction.commit();
    }

    // Gives number, code, customer number and customer name per row, in the order of knot1. An
    // empty customer name leaves a trailing blank, as in "1 STALA 0 ".
    QStringList categories()
    {
        QStringList shown;
        for (const ContractCategory& row : store().rows(knot1).all())
            shown << QString("%1 %2 %3 %4").arg(row.kontr_nr).arg(row.kontr_kat).arg(row.kontrahent).arg(row.ktr_opis);
        return shown;
    }
};

TEST_F(CategoryPicker, ANewCategoryIsNumberedAsItIsStoredBesideAnotherUsersAndPicksItsCustomer)
{
    execute("get_knot 1 15 \"Gamma SA\"");
    expect_window("Kategorie - kontrahent: Gamma SA");
    // The picker opens on the stored category, not on customer 15 from the command. That category
    // has customer 0, which is shown as "nieznany".
    EXPECT_EQ(text("pole_kat") + text("pole_ktr_opis"), "STALAnieznany");
    EXPECT_FALSE(is_enabled("Zapisz"));

    click("Nowy");
    EXPECT_EQ(focused(), "pole_kat");
    // Only a proposal: the number is settled on saving, as the message further down shows.
    EXPECT_EQ(text("pole_numer"), "2");
    // Typed in small letters, yet stored and shown as UMOWA.
    type("umowa\t");
    fill("pole_opis", "Umowy serwisowe");
    click("?");
    expect_window("Znajdź odbiorcę");
    fill("pole_seek", "del");
    screenshot("dormant/get_odb");
    // Leaving the customer search with Escape must keep the customer as it was, here 0.
    press(Qt::Key_Escape);
    EXPECT_EQ(text("pole_ktr"), "0");
    click("?");
    // Rows count from 0, so this is the second customer, Delta with number 16.
    double_click_row("grid1", 1);
    EXPECT_EQ(text("pole_ktr") + ' ' + text("pole_ktr_opis"), "16 Delta");

    // Another copy stores a category meanwhile; both stay, each under its own number.
    store_category({.kontr_kat = "INNA", .kontr_nr = 2, .kontr_dt = Date(2025, 3, 14)});
    screenshot("dormant/get_knot");
    click("Zapisz");
    expect_message("Numer 2 zajęła w międzyczasie inna kategoria - nowa kategoria ma numer 3.");
    EXPECT_EQ(categories(), QStringList({"1 STALA 0 ", "2 INNA 0 ", "3 UMOWA 16 Delta"}));
    EXPECT_EQ(text("pole_numer") + ' ' + text("pole_kat"), "3 UMOWA");
    EXPECT_EQ(grid_rows("Grid1").size(), 3u);

    // A code shorter than its field is corrected under its own number; a blank inside it is refused.
    click("Popraw");
    fill("pole_kat", "UM OWA");
    click("Zapisz");
    expect_message("Kod kategorii nie może być pusty ani zawierać spacji...");
    EXPECT_EQ(focused(), "pole_kat");
    fill("pole_kat", "UMOWA");
    fill("pole_opis", "Umowy roczne");
    click("Zapisz");
    EXPECT_EQ(categories().last(), "3 UMOWA 16 Delta");
    // The list from categories() does not include kontr_opis, so the changed description is read
    // from the row itself, found by its code.
    EXPECT_EQ(store().rows(knot2).key("UMOWA").first()->kontr_opis, "Umowy roczne");

    click("OK");
    EXPECT_EQ(answer(), "glob_knot = UMOWA\nglob_knot_nr = 3\nglob_knot_dt = 2025.03.14");
}

TEST_F(CategoryPicker, TheSearchGoesByCodeAndTheHeadersOrderTheList)
{
    store_category({.kontr_kat = "ALFA", .kontr_nr = 2, .kontr_dt = Date(2025, 1, 3), .kontrahent = 16});
    execute("get_knot 1 0 \"\"");
    // The list opens in number order, 1 before 2. Typing in the search field switches it to code
    // order, which puts ALFA first.
    EXPECT_EQ(grid_column("Grid1", "Kod kateg."), QStringList({"STALA", "ALFA"}));
    EXPECT_EQ(row_style("Grid1", 1).background, QColor(240, 240, 240));
    fill("pole_seek", "al");
    EXPECT_EQ(grid_column("Grid1", "Kod kateg."), QStringList({"ALFA", "STALA"}));
    EXPECT_EQ(text("pole_kat") + ' ' + text("pole_ktr_opis"), "ALFA Delta");
    // No code starts with X, so no category is current and the number shows 0. Popraw then has
    // nothing to edit and must leave Zapisz disabled.
    fill("pole_seek", "X");
    EXPECT_EQ(text("pole_numer"), "0");
    click("Popraw");
    EXPECT_FALSE(is_enabled("Zapisz"));
    click_header("Grid1", "ID");
    EXPECT_EQ(grid_column("Grid1", "ID"), QStringList({"1", "2"}));
    press(Qt::Key_Escape);
}

TEST_F(CategoryPicker, ACategoryThatCannotBeStoredIsToldWithTheStoresFile)
{
    execute("get_knot 1 0 \"\"");
    // With customer 0 in the command, the title carries no customer name.
    expect_window("Kategorie");
    click("Nowy");
    type("NOWA");
    {
        // The disk counts as full until the end of this block, so the save and its message have to
        // come inside it.
        const auto disk = full_disk();
        click("Zapisz");
        EXPECT_THAT(expect_message("Nie można zapisać").text.toStdString(), testing::HasSubstr("RODZINA.DBC"));
    }
    // Zapisz stays enabled after the failure, so the entry is still open, while the store holds
    // just the category from SetUp. Escape then closes the picker with an empty answer.
    EXPECT_TRUE(is_enabled("Zapisz"));
    EXPECT_EQ(categories(), QStringList({"1 STALA 0 "}));
    press(Qt::Key_Escape);
    EXPECT_EQ(answer(), "");
}

class ClassPicker : public ScheduleConsole {
protected:
    void SetUp() override
    {
        open_console();
        Transaction transaction = store().write();
        store().insert(TPK, {.kod = "01", .nazwa = "Materiały"});
        store().insert(TPK, {.kod = "02", .nazwa = "Usługi obce"});
        // The chart has three levels under 201 and a single one under 202. A last_lev of "T" marks
        // an account with nothing below it, which is where going down ends.
        for (const auto& [account, level, last] :
             {std::tuple("201-0000-000000", "1", ""), std::tuple("201-0001-000000", "2", ""),
              std::tuple("201-0001-000005", "3", "T"), std::tuple("202-0000-000000", "1", "T")})
            store().insert(KNTS,
                           {.konto = account, .opis = "Konto " + QString(account), .lev = level, .last_lev = last});
        transaction.commit();
    }
};

TEST_F(ClassPicker, HereAClassificationAloneIsChosen)
{
    execute("get_kls 1 \"\" \"\"");
    expect_window("get_kls");
    EXPECT_TRUE(is_enabled("Gotowe"));
    EXPECT_FALSE(is_enabled("bt_plus"));
    screenshot("dormant/get_kls");
    click_row("Grid1", 1);
    click("Gotowe");
    // Gotowe hands back the classification code alone, whereas a double click below also hands
    // back an account made of zeros.
    EXPECT_EQ(answer(), "glob_kod = 02");

    execute("get_kls 1 \"\" \"\"");
    double_click_row("Grid1", 0);
    EXPECT_EQ(answer(), "glob_kod = 01\nglob_konto = 000-0000-000000");
}

TEST_F(ClassPicker, TheInvoicingSystemGoesDownTheAccountsToADetailAccount)
{
    execute("get_kls 1 01 201-0001-000005 jox");
    // Although the command names a third-level account, the list starts at level 1. Each double
    // click then goes one level down: row 0 opens 201, row 1 opens 201-0001, and row 1 there is
    // the detail account, which closes the window with an answer.
    EXPECT_EQ(grid_column("Grid2", "Konto"), QStringList({"201-0000-000000", "202-0000-000000"}));
    EXPECT_FALSE(is_enabled("Gotowe"));
    double_click_row("Grid2", 0);
    EXPECT_EQ(grid_column("Grid2", "Konto"), QStringList({"201-0000-000000", "201-0001-000000"}));
    double_click_row("Grid2", 1);
    EXPECT_EQ(grid_column("Grid2", "Konto"), QStringList({"201-0001-000000", "201-0001-000005"}));
    screenshot("dormant/get_kls_jox");
    double_click_row("Grid2", 1);
    EXPECT_EQ(answer(), "glob_konto = 201-0001-000005");

    // Without its accounts the invoicing system offers the classifications alone.
    execute("get_kls 1 01 X jox");
    // An account of X hides the account grid, and a double click on a classification then answers
    // as it does without jox.
    EXPECT_FALSE(is_visible("Grid2"));
    double_click_row("Grid1", 0);
    EXPECT_EQ(answer(), "glob_kod = 01\nglob_konto = 000-0000-000000");
}

} // namespace
} // namespace qal
