/*
 * Drives the station window, where a document is typed line by line and then posted, through its
 * keys, buttons and messages. Typed lines are stored under the station and outlive a closed
 * window, a killed program and a locked book; posting moves them to the journal, where a cost
 * account can bring automatic entries with it. One copy of the program holds a station at a time,
 * which the tests see in station_is_held() and the colour of its button. The work starts in March
 * 2025 on the chart from StationTest.
 */
#include "ledger/accounts.h"
#include "ledger/station_marker.h"
#include "platform/files/files.h"
#include "platform/ui/control.h"
#include "posting/station.h"
#include "posting/ui/station_test.h"
#include "shell/fiscal_year.h"
#include "shell/tables/users.h"
#include "support/outside.h"

namespace qal {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using StationWindow = StationTest;

TEST_F(StationWindow, DocumentGoesInByKeyboardSurvivesClosingPrintsAndPosts)
{
    // Makes a posting on 401 bring two more entries: the same amount on 490 on the opposite side
    // and on 550 on the same side.
    book().insert(KS_AUT, {Account("401-0000-000000"), Account("490-0000-000000"), Account("550-0000-000000")});
    open_station(3);
    EXPECT_EQ(focused(), "pole_data");
    // Enter moves from field to field: posting date, symbol, number, document date, payment date,
    // and one more field left as it is.
    type("20250310\npk\n7/03\n20250308\n20250322\n\n");
    EXPECT_EQ(focused(), "pole_syn");
    type("401\n\n1234,5\n2\nprąd\n\n\n\n\n");
    EXPECT_EQ(focused(), "pole_syn");
    EXPECT_EQ(text("lab_dif"), "1,234.50");
    // With 1,234.50 on one side only the document does not balance, so it cannot be posted yet.
    EXPECT_FALSE(is_enabled("bt_zapisz"));
    // Only the account is typed. The side, the amount and the second description are left to the
    // program, which proposes MA 1234.50 to close the difference and repeats the text of the line
    // before.
    type("201\n0001\n000007\n\n\n\n\n\n\n\n\n");
    EXPECT_EQ(text("pole_nazwa"), "Rozrachunki\nKrajowe\nŻubr s.c.");
    screenshot("new_dok");

    press(Qt::Key_Escape);
    answer_yes("Jesteś pewna, że chcesz zakończyć?! Dokument nie został jeszcze zaksięgowany...");
    // Closing gives up the marker file of the station but not its lines, which are there when it
    // opens again. The header has to be typed anew.
    EXPECT_FALSE(file_exists(station_marker(book(), 3)));
    open_station(3);
    EXPECT_THAT(grid_rows("grid2")[0], ElementsAre("201-0001-000007", "", "1,234.50"));
    type("20250310\npk\n7/03\n");
    click("wydrukuj");
    EXPECT_THAT(print_to_pdf("station_voucher"),
                testing::AllOf(HasText("7/03"), HasText("Anna Nowak"), HasText("550")));

    focus("pole_syn");
    press(Qt::Key_Escape);
    answer_no("REZYGNACJA ?!");
    // Answering no leaves the focus on the posting button, so the Enter that follows posts the
    // document.
    EXPECT_EQ(focused(), "bt_zapisz");
    type("\n");

    EXPECT_THAT(brief(journal()),
                ElementsAre("401 WN 1234.50", "490 MA 1234.50", "550 WN 1234.50", "201-0001-000007 MA 1234.50"));
    const Zapis last = journal().back();
    EXPECT_EQ(std::tie(last.opis, last.opis_2, last.rodzaj, last.symbol_k, last.dokument_k),
              std::tuple("Faktura zakupu", "prąd", AccountKind::settlement, "PK", "7/03"));
    EXPECT_EQ(std::tie(last.data, last.z_dnia_k, last.data_plat),
              std::tuple("2025.03.10"_date, "2025.03.08"_date, "2025.03.22"_date));
    // The amount was posted on 201-0001-000007 and is added up to the synthetic account 201 as
    // well.
    EXPECT_EQ(find_account(book(), Account("201-0000-000000"))->saldo_ma, 1234.50_zl);
    EXPECT_THAT(grid_rows("grid1"), IsEmpty());
    EXPECT_EQ(focused(), "pole_data");
    EXPECT_EQ(text("pole_dokument"), "");
    // The number is made of month, station and next position: the document just posted took
    // 000001.
    EXPECT_EQ(text("lab_zapis"), "03/03/000002");

    // Two characters of the number find nothing here, while 7/0 matches the four journal lines of
    // 7/03, the automatic ones included.
    fill("pole_dokument", "7/");
    EXPECT_EQ(text("lab_dok"), "");
    type("0");
    EXPECT_EQ(text("lab_dok"), "Dokument: [7/0] ilość dekretów: 4");
}

TEST_F(StationWindow, TheSymbolListOpensOnTheTypedSymbol)
{
    open_station(1);
    type("20250310\npk");
    press(Qt::Key_F2);
    expect_window("get_sym");
    EXPECT_EQ(current_cell("grid1", "Symbol"), "PK");
    EXPECT_EQ(text("pole_symbol"), "PK");
    // The button must open the list on the same row as F2 does.
    press(Qt::Key_Escape);
    click("bt_sym");
    EXPECT_EQ(current_cell("grid1", "Symbol"), "PK");
    press(Qt::Key_Escape);
}

TEST_F(StationWindow, StationOfAnotherCopyIsRedUntilThatIsKilledAndItsTypedDocumentSurvives)
{
    book().insert(KS_AUT, {Account("401-0000-000000"), Account("490-0000-000000"), Account("550-0000-000000")});
    // The other process stops with station 5 open and two lines stored, so this copy meets a
    // station that is really held.
    OtherProcess other([this](const auto& stand_still) {
        open_station(5);
        add_line("401", "WN", "80");
        add_line("130", "MA", "80");
        stand_still();
    });
    open_main_window();
    click("cmd05");
    expect_window("main_qal");
    EXPECT_EQ(colour("cmd05"), ui::colour::red);

    // A killed process runs no closing code, so its hold must end with it and its lines must have
    // been stored as they were added.
    other.kill();
    open_station(5);
    // The total counts the automatic entries too: 80.00 on 401 and 80.00 on 550.
    EXPECT_EQ(text("lab_wn"), "160.00");
    const QWidget* first = &window();
    click("QAL");
    EXPECT_EQ(colour("cmd05"), ui::colour::green);
    // The button of a station already open in this copy brings back the same window instead of
    // making another.
    click("cmd05");
    EXPECT_EQ(&window(), first);
    EXPECT_EQ(context().akt_stan, 5);

    close_window();
    EXPECT_FALSE(book().station_is_held(5));
    open_station(5);
    type_header("PK", "1");
    click("GOTOWE - ZAKSIĘGUJ");
    EXPECT_THAT(brief(journal()), ElementsAre("401 WN 80.00", "490 MA 80.00", "550 WN 80.00", "130 MA 80.00"));
}

TEST_F(StationWindow, StationClosesForAUserWithoutTheRightToItAndInALockedBook)
{
    open_station(1);
    add_line("130", "WN", "5");
    open_station(2);
    // Takes station 1 from the user and leaves station 2. The windows react at the next login,
    // which closes the first, frees it and keeps its line.
    book().set(book().rows(kody).key(login), &Kod::katalog, "02");
    activate("main_qal");
    click("Wyloguj użytkownika");
    log_in();
    EXPECT_FALSE(book().station_is_held(1));
    EXPECT_EQ(colour("cmd02"), ui::colour::green);
    EXPECT_EQ(station_lines(1).size(), 1u);

    // Locking the book from this copy closes the remaining station at once.
    click("Opcje dodatkowe");
    click("zmień / blokuj");
    click("zablokuj księgę");
    click("Gotowe");
    EXPECT_FALSE(is_open("new_dok"));
}

TEST_F(StationWindow, ABookLockedByAnotherCopyClosesTheStationsAtTheirNextClick)
{
    open_station(1);
    add_line("130", "WN", "5");
    open_station(2);
    // What the fiscal-year dialog of another copy writes.
    FiscalYear locked = context().fiscal_year;
    locked.locked = true;
    // The lock is written straight to the settings, past the running program, so the program can
    // learn of it only by reading them again.
    save_settings(year_path(), locked);

    // The click falls in the window of station 2, yet both stations have to close and be freed.
    click("pole_opis");
    screenshot("stations_closed_by_lock");
    expect_message("Księga została zablokowana w innej kopii programu");
    EXPECT_FALSE(is_open("new_dok"));
    EXPECT_FALSE(book().station_is_held(1));
    EXPECT_FALSE(book().station_is_held(2));
    EXPECT_EQ(station_lines(1).size(), 1u);
    expect_window("main_qal");
    EXPECT_FALSE(is_enabled("cmd01"));
}

TEST_F(StationWindow, ABookLockedByAnotherCopyIsNoticedWhenTheSpaceBarPressesTheButton)
{
    open_station(1);
    type_header("PK", "1");
    add_line("401", "WN", "10");
    add_line("130", "MA", "10");
    FiscalYear locked = context().fiscal_year;
    locked.locked = true;
    save_settings(year_path(), locked);

    focus("bt_zapisz");
    // The space bar presses the button without any mouse click, so a check tied to clicks alone
    // would let this balanced document be posted to a locked book.
    type(" ");
    expect_message("Księga została zablokowana w innej kopii programu");
    EXPECT_FALSE(is_open("new_dok"));
    EXPECT_THAT(journal(), testing::IsEmpty());
    EXPECT_EQ(station_lines(1).size(), 2u);
}

TEST_F(StationWindow, AMistypedFirstAnalyticPartIsRefusedAndTheValidOneShownAgain)
{
    open_station(1);
    type_header("PK", "1");
    type_account("201-0001-");
    // There is no 0009 under 201, so the field falls back to the last valid part, 0001, and the
    // field for the next part stays in view.
    fill("pole_an1", "0009");
    type("\n");
    screenshot("unknown_first_analytic");
    expect_message("Nie ma konta 201-0009 - pozostaje 201-0001...");
    EXPECT_EQ(focused(), "pole_an1");
    EXPECT_EQ(text("pole_an1"), "0001");
    EXPECT_EQ(text("pole_konto"), "201-0001-000000");

    EXPECT_TRUE(is_visible("pole_an2"));
    add_line("201-0001-000007", "WN", "5");
    EXPECT_THAT(brief(station_lines(1)), ElementsAre("201-0001-000007 WN 5.00"));
}

TEST_F(StationWindow, AccountTypedBeforeItIsCreatedTakesTheLine)
{
    open_station(1);
    type_header("PK", "1");
    type_account("402");
    click("Załóż konto");
    fill("pole_syn", "402");
    fill("pole_opis_syn", "Usługi obce");
    click("wynikowe");
    click("Zapisz nowe konto");
    expect_window("new_dok");
    // The return from the new account puts the focus where the typing of the line starts again.
    EXPECT_EQ(focused(), "pole_syn");
    add_line("402", "WN", "5");
    EXPECT_THAT(brief(station_lines(1)), ElementsAre("402 WN 5.00"));
}

TEST_F(StationWindow, AddingALineUnderAnUnfinishedHeaderKeepsTheDocumentDate)
{
    open_station(1);
    // The symbol and number stay empty, so the header is unfinished when the line is added.
    fill("pole_z_dnia", "20250228");
    add_line("130", "WN", "5");
    EXPECT_EQ(text("pole_z_dnia"), "2025.02.28");
}

TEST_F(StationWindow, PostingDateLeadsTheMonthTheDocumentDateAndTheNumber)
{
    open_station(12);
    EXPECT_EQ(window().pos(), QPoint(24, 24));
    // April is not the active month, so its name turns red. The document date and the number
    // follow the posting date, while the date in the settlement key stays at 14 March.
    fill("pole_data", "20250402\n");
    EXPECT_EQ(text("lab_miesiac"), "KWIECIEŃ");
    EXPECT_EQ(text_colour("lab_miesiac"), ui::colour::red);
    EXPECT_EQ(text("pole_z_dnia"), "2025.04.02");
    EXPECT_EQ(text("pole_z_dnia_k"), "2025.03.14");
    EXPECT_EQ(text("lab_zapis"), "04/12/000001");
    // With no lines stored, Escape closes the window without a question.
    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("new_dok"));
}

TEST_F(StationWindow, RefusedPostingKeepsTheLinesAndFocusesTheFault)
{
    open_station(1);
    add_line("401", "WN", "10");
    add_line("130", "MA", "10");
    // A refused posting names one fault and focuses its field, so the faults are met in turn:
    // symbol, number, date. The symbol below is typed without choosing the field first.
    const auto expect_refusal = [this](const QString& text, const QString& control) {
        click("GOTOWE - ZAKSIĘGUJ");
        expect_message(text);
        EXPECT_EQ(focused(), control);
    };
    expect_refusal("Niewłaściwy symbol", "pole_symbol");
    type("pk");
    expect_refusal("Niezdefiniowany dokument", "pole_dokument");
    // July is refused while March is active, although a document dated in the next month, April,
    // can be posted.
    fill("pole_data", "20250701");
    expect_refusal("Aktywny miesiąc to: MARZEC", "pole_data");
    EXPECT_THAT(journal(), IsEmpty());
    EXPECT_EQ(station_lines(1).size(), 2u);
}

TEST_F(StationWindow, OneAttemptReportsEveryFaultOfALine)
{
    open_station(1);
    // The account, the amount and the side are all wrong. Each gets its own message, and the focus
    // goes to the first of them.
    add_line("999", "XX", "0");
    expect_message("Takie konto w ogóle nie istnieje");
    expect_message("Zer nie będę księgował");
    expect_message("Strona zapisu musi być");
    EXPECT_EQ(focused(), "pole_syn");
    // The account 201-0001 exists but has a further level below it, so it cannot take a line
    // itself.
    add_line("201-0001", "+", "5");
    expect_message("Niewłaściwy określony poziom analityki");
    EXPECT_THAT(station_lines(1), IsEmpty());
}

TEST_F(StationWindow, CurrencyLineTakesTheRateOfTheDayBeforeAndLosesItsQuantityOnAPlainAccount)
{
    // The document is dated 14 March, so the rate of the 13th applies: 100 at 4.2512 gives 425.12.
    // The neighbouring rates would give 410.00 or 430.00 and so show a wrong choice of day.
    for (const auto& [day, rate] : {std::pair(12, "4.1"), {13, "4.2512"}, {14, "4.3"}})
        book().insert(TAB_KUR,
                      {.waluta = "EUR", .data = {2025, 3, day}, .kurs_sr = Decimal<6>::from_text(QString(rate))});
    open_station(1);
    type_account("131");
    type("\n\n");
    EXPECT_EQ(focused(), "pole_strona");
    EXPECT_EQ(text("lab_kurs"), "");

    fill("pole_ilosc", "100\ne\n\n+");
    EXPECT_EQ(text("lab_kurs_opis"), "Kurs z dn.2025.03.13");
    EXPECT_EQ(text("lab_kurs"), "zł / EUR");
    screenshot("new_dok_currency");
    click("dopisz do listy");
    EXPECT_THAT(grid_rows("grid1")[0],
                ElementsAre("131", "Rachunek walutowy", "", "425.12", "", "", "100.000", "EUR", "/", "1"));

    click_row("grid1", 0);
    // Account 130 keeps no currency, so the corrected line loses its quantity and currency but
    // keeps the amount already worked out.
    type_account("130");
    click("popraw zapis");
    const Dokum line = station_lines(1).at(0);
    EXPECT_EQ(std::tie(line.rodzaj, line.kwota, line.ilosc, line.waluta),
              std::tuple(AccountKind("B"), 425.12_zl, 0_qty, ""));
    EXPECT_FALSE(is_enabled("popraw zapis"));
    EXPECT_FALSE(is_enabled("pole_ilosc"));
    right_click("<>");
    EXPECT_TRUE(is_enabled("pole_ilosc"));
}

TEST_F(StationWindow, QuantityAloneMakesALineOnlyWhereTheAccountKeepsIt)
{
    open_station(1);
    type_account("310");
    fill("pole_ilosc", "2");
    // Account 310 keeps quantities, so 2 pieces worth nothing make a line. The same zero amount on
    // 130 is refused, though the quantity is still in its field.
    add_line("310", "WN", "0");
    add_line("130", "WN", "0");
    expect_message("Zer nie będę księgował");
    EXPECT_EQ(text("pole_ilosc"), "2.000");
    EXPECT_THAT(station_lines(1), ElementsAre(testing::Field(&Dokum::ilosc, 2_qty)));
}

TEST_F(StationWindow, MaterialLineIsValuedAtTheAveragePrice)
{
    const auto stock = book().rows(konta).key(Account("310-0000-000000"));
    // The stock is 3 pieces worth 100.00 together. Taking all 3 must give 100.00; a price first
    // rounded to 33.33 would give 99.99.
    book().set(stock, &Konto::sal_new_wn, 100.00_zl);
    book().set(stock, &Konto::sli_new_wn, 3.00_zl);
    open_station(1);
    type_account("310");
    type("\n3\n\n\n");
    EXPECT_EQ(text("lab_wal_opis"), "Jedn.m");
    EXPECT_EQ(text("pole_kwota"), "100.00");
}

TEST_F(StationWindow, ChosenLineStaysTheSameLineWhenTheNumbersCloseUp)
{
    open_station(1);
    for (const char* amount : {"1", "2", "3", "4"})
        add_line("130", "WN", amount);
    // The first deletion takes the line just added, worth 4.00, and the second takes the one worth
    // 1.00. The two left still carry numbers 2 and 3.
    click("usuń dekret");
    click_row("grid1", 0);
    click("usuń dekret");
    EXPECT_THAT(grid_column("grid1", "Pozycja"), ElementsAre("2", "3"));

    click_row("grid1", 0);
    click("bt_sym");
    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), "pole_dokument");
    // Once the numbers close up to 1 and 2, number 2 belongs to the line worth 3.00. The
    // correction must still reach the line that was clicked, worth 2.00.
    fill("pole_kwota", "20");
    click("popraw zapis");
    // Turns the sign of every line in the station, not only the chosen one.
    click("+ / -");
    EXPECT_THAT(brief(station_lines(1)), ElementsAre("130 WN -20.00", "130 WN -3.00"));

    click("usuń wszystkie dekrety");
    answer_no("KASOWANIE ZAPISU");
    EXPECT_EQ(station_lines(1).size(), 2u);
    click("usuń wszystkie dekrety");
    answer_yes("KASOWANIE ZAPISU");
    EXPECT_THAT(station_lines(1), IsEmpty());
    EXPECT_FALSE(is_enabled("wydrukuj"));
}

TEST_F(StationWindow, ClipboardCarriesEditedLinesToAnotherStation)
{
    const QString long_number(30, 'X');
    open_station(1);
    EXPECT_FALSE(is_visible("lab_buf"));
    fill("pole_dokument_k", long_number);
    for (int line = 1; line <= 7; ++line)
        add_line("130", "WN", QString::number(line));
    click("do bufora");

    open_station(2);
    EXPECT_TRUE(is_visible("lab_buf"));
    right_click("z bufora");
    // Removes the record worth 1.00, so row 0 below is the one worth 2.00.
    click("skasuj rekord");
    click_cell("grid1", 0, "strona");
    type("ZZ\n");
    screenshot("buf_edit");
    close_window();
    click("z bufora");
    EXPECT_THAT(answer_no("Na pewno?").text, HasText("\n\n130-0000-000000  ZZ  2.00\n"));
    EXPECT_THAT(station_lines(2), IsEmpty());
    click("z bufora");
    // The question shows five lines, from 2.00 to 6.00, and stands for the sixth with a closing
    // mark; all six are added.
    answer_yes("WN  6.00\nitd.....");
    EXPECT_EQ(station_lines(2).size(), 6u);
    EXPECT_EQ(station_lines(2).back().dokument_k, long_number);
    // The lines were copied to the clipboard, so the first station still has its seven.
    EXPECT_EQ(station_lines(1).size(), 7u);

    right_click("z bufora");
    click("skasuj wszystko");
    EXPECT_FALSE(is_enabled("z bufora"));
}

TEST_F(StationWindow, TurnoverBoxShrinksTenSecondsAfterTheLastClick)
{
    open_station(1);
    const int usual = control("grid2").height();
    click("Obroty");
    // The second click starts the ten seconds again: nine seconds after it, and fifteen after the
    // first, the box is still 60 taller.
    advance(6s);
    click("Obroty");
    advance(9s);
    EXPECT_EQ(control("grid2").height(), usual + 60);
    advance(1s);
    EXPECT_EQ(control("grid2").height(), usual);
}

} // namespace
} // namespace qal
