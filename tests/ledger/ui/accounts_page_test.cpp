/*
 * Exercises the chart of accounts and the card window opened from it, from the shown figures to
 * moving, printing and deleting. Tests choose a row in the chart, act on it through a button, key
 * or menu, and compare the grid with the book. Chart and card are separate windows, so a test that
 * has opened a card activates the main window before it reads the chart again. Several tests
 * change the book behind the open window, because the page has to check the current state again
 * before it writes.
 */
#include "chart_fixture.h"
#include "support/outside.h"
#include "support/printout.h"

#include <QScreen>

namespace qal {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class AccountsPageTest : public ChartFixture {
protected:
    // The chart drops trailing zero parts, so 401-0000-000000 reads as 401. Expected lists use
    // this short form, while the book is asked for the full number.
    QStringList numbers() { return grid_column(chart, "Konto"); }
    QString current() { return current_cell(chart, "Konto"); }

    void choose_from_menu(const QString& number, const QString& item)
    {
        right_click_row(chart, row_with(chart, number));
        click(item);
    }

    void open_card(const QString& number)
    {
        choose_account(number);
        click("pokaż");
        expect_window("pok_konto");
    }
};

TEST_F(AccountsPageTest, ShowsTheFiguresOfEitherMonthInEitherLayout)
{
    // This second description replaces Żółw once "opis 2" is chosen.
    book().insert(NAZWY, {.konto = Account("202-0001-000000"), .opis = "Turtle"});
    open_main_window();
    choose_account("202-0001");
    screenshot("konta");
    EXPECT_THAT(current_row(chart), ElementsAre("202-0001", "Żółw", "", "", "60.00", "100.00", "", "40.00", "adr", "",
                                                "", "", "Żółw sp. z o.o. ,    Łódź, Długa 1", "R", ""));
    click("KWIECIEŃ");
    click("układ z BO");
    click("opis 2");
    type("t");
    EXPECT_EQ(text("lab_mies"), "2025 - KWIECIEŃ");
    EXPECT_EQ(grid_headers(chart)[2], "Bil.otw. WN");
    // April adds 1,200 to the credit side: 100 becomes 1,300, and against a debit of 60 the
    // balance grows from 40 to 1,240.
    EXPECT_THAT(current_row(chart).first(12), ElementsAre("202-0001", "Turtle", "", "", "60.00", "1,300.00", "",
                                                          "1,240.00", "tak", "", "", "1,200.00"));
    click("księgowania równoległe");
    EXPECT_EQ(current_cell(chart, "SALDO MA"), "");

    click("WYDRUKI");
    expect_window("drk_plkont");
}

TEST_F(AccountsPageTest, TellsTheJournalWhichLinesToShow)
{
    open_main_window();
    // An account with subaccounts gives a short key, so the lines of its subaccounts match too. An
    // account without any gives the full number. The ink tells the cases apart.
    const std::tuple<const char*, const char*, QColor> cases[] = {{"202-0003", "202-0003", ui::colour::black},
                                                                  {"202", "202-", ui::colour::blue},
                                                                  {"202-0002", "202-0002-000000", ui::colour::red}};
    for (const auto& [number, key, ink] : cases) {
        choose_account(number);
        EXPECT_EQ(text("pole_seek").trimmed(), key);
        EXPECT_EQ(text_colour("pole_seek"), ink);
    }
    click("Dziennik zapisów");
    EXPECT_EQ(current_cell(journal, "Konto"), "202-0002");
}

TEST_F(AccountsPageTest, MovesByTheStripsTheSearchFieldAndThePicker)
{
    // With 401 in front, these 17 accounts fill the strip exactly: button 1 shows 401 and button
    // 18 shows 517.
    for (int synthetic = 501; synthetic <= 517; ++synthetic)
        add_account(QString("%1-0000-000000").arg(synthetic), "Koszty");
    open_main_window();
    click("bt_next");
    EXPECT_EQ(text("sb1") + text("sb18") + current(), "401517401");
    click("bk2");
    click("ab2");
    EXPECT_EQ(current(), "202-0002");
    // Group 202 has three first-level analytic accounts, so the fourth button has nothing to lead
    // to.
    EXPECT_FALSE(is_enabled("ab4"));
    click("D >");
    EXPECT_FALSE(is_enabled("sb2"));

    fill("pole_seek", "202-0003-000001");
    EXPECT_EQ(current(), "202-0003-000001");
    click("< G");
    // The digits pick the group and the letters are sought in its texts regardless of case. With
    // 202-0002 left out, 202-0003 moves up to second place.
    fill("pole_seek", "202żó");
    EXPECT_EQ(current(), "202-0001");
    EXPECT_EQ(numbers()[1], "202-0003");
    EXPECT_EQ(colour("bt2"), ui::colour::green);

    click(">>>");
    double_click_row("grid1", 1);
    EXPECT_EQ(current(), "202-0002");

    // The account is removed while the chart is open, and the step to the next group has to pass
    // over it to 501.
    book().remove(KONTA, account("401-0000-000000").recno);
    click("bt_next");
    EXPECT_EQ(current(), "501");
}

TEST_F(AccountsPageTest, KeepsRestrictedAmountsOutOfSight)
{
    set_rights("O");
    open_main_window();
    // The zero analytic part covers the whole group, so 202-0001 is restricted as well: its card
    // stays shut and its balance is blank.
    context().root_settings.restricted.stk_konto[2] = "202-0000";
    click("układ z BO");
    double_click_row(chart, row_with(chart, "202-0001"));
    EXPECT_FALSE(is_open("pok_konto"));
    EXPECT_EQ(current_cell(chart, "SALDO MA"), "");

    open_card("130");
    EXPECT_FALSE(is_enabled("bt_move"));
    // Stepping on from 130 must skip the restricted group 202 and stop at 401, and the chart
    // follows the card.
    click(">>");
    activate("main_qal");
    EXPECT_EQ(current(), "401");
    // The other direction is closed too: choosing a restricted account in the chart must not draw
    // the open card to it.
    choose_account("202-0001");
    activate("pok_konto");
    click("bt_rok");
    EXPECT_EQ(text("pole_konto"), "401-0000-000000");

    activate("main_qal");
    click("Wyloguj użytkownika");
    EXPECT_FALSE(is_open("pok_konto"));
}

TEST_F(AccountsPageTest, CardShowsTheYearTheEntriesAndTheirDocuments)
{
    open_main_window();
    open_card("202-0001");
    screenshot("pok_konto");
    EXPECT_EQ(title(), "Konto: 202-0001-000000   Żółw");
    EXPECT_EQ(text("pole_s03_MA"), "40.00");
    EXPECT_EQ(text("pole_rok_MA"), "1,300.00");
    EXPECT_EQ(colour("pole_o04_MA"), ui::colour::yellow);
    EXPECT_THAT(grid_column("grid_zaps", "Dokument"), ElementsAre("F-9", "W-1", "A-2"));
    // Sorting moves W-1 to the last row, which is the one clicked next. The rows have to stay tied
    // to their documents after the sort.
    click_header("grid_zaps", "Dokument");
    EXPECT_THAT(grid_column("grid_zaps", "Dokument"), ElementsAre("A-2", "F-9", "W-1"));

    click_row("grid_zaps", 2);
    EXPECT_EQ(text("pole_zapis"), "1 / 01 / 000002  (1)");
    EXPECT_EQ(row_style("grid_zapd", 0).background, ui::colour::red);
    click("do bufora");
    // The whole document goes into the buffer, not just the clicked line, so the opposite line on
    // 130 is there as well.
    ASSERT_EQ(context().buf.size(), 2u);
    EXPECT_EQ(context().buf[1].konto, Account("130-0000-000000"));
    double_click_row("grid_zaps", 0);
    expect_window("pok_zapis");
    press(Qt::Key_Escape);

    // The printed total shows 61 and not the 60 from the book: the printout takes what stands in
    // the card's fields.
    fill("pole_o01_WN", "61");
    click("drukuj");
    print_to_pdf("drk_k1");
    const Printout printout(artifact_path("drk_k1.pdf"));
    EXPECT_THAT(printout.amounts("KWIECIEŃ"), ElementsAre(0_zl, 1200_zl, 0_zl, 1240_zl));
    EXPECT_THAT(printout.amounts("Razem"), ElementsAre(61_zl, 1300_zl));

    click("<<");
    screenshot("pok_konto_small");
    EXPECT_FALSE(is_visible("grid_zaps"));
    EXPECT_FALSE(is_enabled("usuń konto"));
    EXPECT_LT(window().width(), 550);
}

TEST_F(AccountsPageTest, TheCardOpensWideEnoughToShowTheDescriptions)
{
    const QString description = "Tarcica sosnowa klasy A";
    add_document({2025, 3, 1, 7},
                 {.data = "2025.03.20"_date,
                  .symbol = "FS",
                  .dokument = "FS 2/01/2025/MAG",
                  .kwota = 19090_zl,
                  .opis = description},
                 "202-0001-000000", "401-0000-000000");
    open_main_window();
    open_card("202-0001");
    screenshot("pok_konto_open");

    auto& entries = find<ui::GridView>("grid_zaps");
    // Only the part of the cell inside the viewport counts, since a wide column that runs off the
    // edge would still cut the text.
    const QRect cell =
        entries.cell_rect(row_with("grid_zaps", "FS 2/01/2025/MAG"), entries.headers().indexOf("Opis podst."));
    EXPECT_GE(cell.intersected(entries.viewport()->rect()).width(),
              entries.fontMetrics().horizontalAdvance(description));
    // The card may not gain that room by growing beyond the screen.
    EXPECT_LE(window().frameGeometry().width(), window().screen()->availableGeometry().width());
}

TEST_F(AccountsPageTest, TheWidenedCardShowsAWholeDescription)
{
    const QString description = "Materiały biurowe na cały drugi kwartał, dostawa 3";
    add_document({2025, 3, 1, 7},
                 {.data = "2025.03.20"_date, .symbol = "PK", .dokument = "P-1", .kwota = 5_zl, .opis = description},
                 "401-0000-000000", "202-0001-000000");
    open_main_window();
    open_card("202-0001");
    run([&] { window().resize(1360, 700); });
    screenshot("pok_konto_wide");

    auto& entries = find<ui::GridView>("grid_zaps");
    const QRect cell = entries.cell_rect(row_with("grid_zaps", "P-1"), entries.headers().indexOf("Opis podst."));
    // Confirms that the asked width was kept, so that the next check really measures the widened
    // card.
    EXPECT_EQ(window().width(), 1360);
    EXPECT_GE(cell.intersected(entries.viewport()->rect()).width(),
              entries.fontMetrics().horizontalAdvance(description));
}

TEST_F(AccountsPageTest, CardMovesTheLinesAwayAndThenDeletesTheAccount)
{
    open_main_window();
    open_card("202-0001");
    EXPECT_FALSE(is_enabled("usuń konto"));
    click("przenieś obroty na inne konto");
    fill("pole_na", "202-0002-000000");
    // Counts afresh at each call, so the same expression serves before and after the move.
    const auto lines_of_source = [&] {
        return book().rows(ZAPISY).where(&Zapis::konto, Account("202-0001-000000")).count();
    };
    const qint64 lines = lines_of_source();
    click("Przenieś");
    // Return picks the default answer, which must not move anything.
    press(Qt::Key_Return);
    EXPECT_EQ(lines_of_source(), lines);
    click("Przenieś");
    answer_yes("Na pewno?");
    expect_message("zostały przeniesione");
    click("usuń konto");

    EXPECT_FALSE(is_open("pok_konto"));
    activate("main_qal");
    EXPECT_THAT(numbers(), Not(Contains("202-0001")));
    // Deleting a single account leaves its address card in place, unlike the bulk deletion further
    // down.
    EXPECT_TRUE(card("202-0001-000000"));
}

TEST_F(AccountsPageTest, DeletesOnlyAccountsThatNothingHangsOn)
{
    add_account("401-00 1-000000", "Uszkodzone");
    book().insert(ZAPISY, {.konto = Account("401-00 1-000000")});
    open_main_window();
    const auto remove = [&](const QString& number) {
        choose_account(number);
        click("usuń");
    };
    remove("202-0003");
    expect_message("Najpierw usuń subkonta...");
    remove("130");
    expect_message("Nie mogę usunąć konta, na którym są zapisy...");

    remove("202-0003-000001");
    // The line is posted while the question is open, so the account must be checked for lines
    // again after the yes.
    const RecordNo posted_meanwhile = book().insert(ZAPISY, {.konto = Account("202-0003-000001")});
    answer_yes("Jesteś pewien?!");
    expect_message("na którym są zapisy");
    book().remove(ZAPISY, posted_meanwhile);
    // The right click switches deleted rows into view, and a deleted line then blocks the deletion
    // as a live one would. The second right click hides them again and the deletion goes through.
    right_click("bt_end");
    remove("202-0003-000001");
    expect_message("na którym są zapisy");
    right_click("bt_end");
    remove("202-0003-000001");
    answer_yes("Jesteś pewien?!");
    EXPECT_EQ(current(), "401-00 1");
    EXPECT_TRUE(card("202-0003-000001"));

    // A number with a gap inside can be deleted although a line is posted to it, after a question
    // of its own.
    remove("401-00 1");
    answer_yes("Skasować?");
    EXPECT_THAT(numbers(), ElementsAre("130", "202", "202-0001", "202-0002", "202-0003", "401"));
    right_click("bt_end");
    EXPECT_THAT(numbers(), Contains("202-0003-000001"));
}

TEST_F(AccountsPageTest, TheDictionaryFlagRefusesAnAccountDeletedMeanwhile)
{
    open_main_window();
    choose_account("202-0002");
    // The record number is kept because the row is read again after its removal, to show that the
    // key press left the flag empty.
    const RecordNo row = account("202-0002-000000").recno;
    book().remove(KONTA, row);
    type("n");
    expect_message("Tego konta nie ma już w planie kont...");
    EXPECT_EQ(book().record(KONTA, row)->slownik, YesNo());
}

TEST_F(AccountsPageTest, BulkDeletionKeepsTheParentsOfAccountsWithLines)
{
    // Only the second subaccount has a line, so 202-0003 must stay as its parent while
    // 202-0003-000001 and the unused 202-0004 go.
    add_account("202-0003-000002", "Alfa, hurt");
    add_account("202-0004-000000", "Beta");
    book().insert(ZAPISY, {.konto = Account("202-0003-000002")});
    open_main_window();
    choose_from_menu("202-0003-000001", "Usuń analityki bez obrotów");
    answer_yes("Konto: 202-0003-000001");
    expect_message("Ale śmieszne...");

    choose_from_menu("202", "Usuń analityki bez obrotów");
    answer_yes("nie posiadające zapisów?");
    EXPECT_THAT(numbers(), ElementsAre("130", "202", "202-0001", "202-0002", "202-0003", "202-0003-000002", "401"));
    EXPECT_FALSE(card("202-0003-000001"));
    EXPECT_EQ(current(), "202");
}

TEST_F(AccountsPageTest, AddressCorrectionMakesTheCardAndKeepsALongDescription)
{
    // The account has a long description and no card. Saving an address must create the card
    // without cutting or replacing the description.
    const QString sixty(60, u'ż');
    add_account("202-0004-000000", sixty, "R");
    open_main_window();
    choose_from_menu("202-0004", "Skoryguj dane adresowe");
    type("Beta SA\n\n00-950 Warszawa\nProsta 2\n526-025-02-74");
    screenshot("kor_adr");
    click("Zapisz");

    EXPECT_EQ(account("202-0004-000000").opis, sixty);
    EXPECT_EQ(card("202-0004-000000").value().nip_0, "5260250274");
    EXPECT_EQ(current_cell(chart, "Uwagi"), "Beta SA ,    00-950 Warszawa, Prosta 2");
}

TEST_F(AccountsPageTest, AddressCorrectionRefusesAnAccountDeletedMeanwhile)
{
    open_main_window();
    choose_from_menu("202-0002", "Skoryguj dane adresowe");
    type("Papirus SA");
    // The account disappears between opening the form and saving it. The save has to notice, or a
    // card without an account would remain.
    book().remove(KONTA, account("202-0002-000000").recno);
    click("Zapisz");
    expect_message("Tego konta nie ma już w planie kont...");
    click("Rezygnacja");

    EXPECT_FALSE(card("202-0002-000000"));
    EXPECT_THAT(numbers(), Not(Contains("202-0002")));
}

} // namespace
} // namespace qal
