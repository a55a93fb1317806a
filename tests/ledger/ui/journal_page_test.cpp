/*
 * Drives the journal page of the main window: its sort orders, month jumps, search, repair keys,
 * closing of months and rebuild of the ledger. Tests act through captions and keys, then check the
 * current record in the grid or read the book directly. Records 1 to 6 come from the fixture, so
 * the expected numbers follow from the order in which it stores the lines. Some tests open the
 * year's book a second time to play another running copy of the program.
 */
#include "journal_fixture.h"
#include "ledger/accounts.h"
#include "ledger/ui/main_window.h"
#include "platform/files/settings.h"
#include "shell/fiscal_year.h"
#include "shell/tables/registers.h"

namespace qal {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class JournalPageTest : public JournalFixture {
protected:
    // Starts the rebuild and confirms it, but leaves the outcome to the caller, since some tests
    // expect a refusal or an error message next.
    void rebuild()
    {
        click("Odtwórz księgę");
        answer_yes("TO CHWILĘ POTRWA");
    }
    Konto account(const char* number) { return find_account(book(), Account(number)).value(); }
};

TEST_F(JournalPageTest, ShowsTheLinesInEachOrderAndStaysOnTheCurrentOne)
{
    // A register entry at the position of F-1, which has to show up as the "Z" in the row checked
    // below.
    book().insert(R_ZAKUP, {.r_zap = 2025, .m_zap = 3, .s_zap = 2, .p_zap = 5});
    open_journal();
    EXPECT_EQ(grid_headers(journal).size(), 22);
    EXPECT_THAT(grid_rows(journal)[4].mid(0, 9),
                ElementsAre("2 / 00005 / 0001", "2025.03.03", "FZ", "F-1", "401", "30.00", "", "Z", "Papier"));
    EXPECT_EQ(row_style(journal, 0).background, QColor(kol_in));
    EXPECT_EQ(row_style(journal, 2).background, QColor(kol_zi));
    click_row(journal, 2);
    EXPECT_EQ(text("bt_ord0"), "Rekord: 3");
    screenshot("dziennik");

    // Under "Termin płatności" the W-1 lines come first because they have no due date, then F-1
    // due 2025.02.01 and F-9 due 2025.03.05, with accounts in order inside each date.
    const std::pair<const char*, const char*> orders[] = {
        {"Konto", "130 202-0001 202-0001 202-0002 401 401"},
        {"Data - konto", "202-0001 401 130 202-0001 202-0002 401"},
        {"Termin płatności", "130 202-0001 202-0002 401 202-0001 401"},
        {"Dokument", "202-0002 401 202-0001 401 130 202-0001"},
        {"Data - zapis", "401 202-0001 202-0001 130 401 202-0002"},
    };
    for (const auto& [button, accounts] : orders) {
        click(button);
        EXPECT_EQ(grid_column(journal, "Konto").join(' '), accounts) << button;
        // Record 3 was clicked before the loop and has to stay current although its row changes
        // with the order.
        EXPECT_EQ(current_record(), 3) << button;
        EXPECT_EQ(colour(button), ui::colour::green) << button;
    }
}

TEST_F(JournalPageTest, TheDateHeaderColoursByMonthUntilTheFirstMove)
{
    open_journal();
    click_header(journal, "Data zapisu");
    // Row 4 is record 5, a March line, hence month 3. The colour has to be read before the key
    // press, which ends this colouring.
    EXPECT_EQ(row_style(journal, 4).background, QColor(context().settings.colours.fun_kol_mies(3)));
    press(Qt::Key_Down);
    EXPECT_EQ(row_style(journal, 0).background, ui::colour::yellow);
    EXPECT_EQ(row_style(journal, 4).background, QColor(kol_bad));
}

TEST_F(JournalPageTest, JumpsToAMonthByTheKeyOfTheOrder)
{
    open_journal();
    // The rows depend on each other, as a jump starts from the record the previous one reached.
    // February has no lines, so "2" lands on the first March line, and "12" stops at the last
    // line. In the "Konto" order, "3" goes from record 1 to record 5, the March line of the same
    // account 401.
    const std::tuple<const char*, const char*, RecordNo> jumps[] = {
        {"Zapis", "2", 5},   {"Zapis", "12", 6}, {"Termin płatności", "3", 2},
        {"Zapis", "< G", 1}, {"Konto", "3", 5},  {"Dokument", "1", 1},
    };
    for (const auto& [order, button, record] : jumps) {
        click(order);
        click(button);
        EXPECT_EQ(current_record(), record) << order << ' ' << button;
    }
    // The last jump started in the "Dokument" order, yet bt_ord0 is the lit button afterwards.
    EXPECT_EQ(colour("bt_ord0"), ui::colour::green);
}

/// In a fiscal year from July to June, with March active, an August is the one of the first calendar year.
TEST_F(JournalPageTest, JumpsAndSearchesWithinAFiscalYearThatSpansTwoCalendarYears)
{
    save_settings(year_path(), FiscalYear{{2024, 7}, {2025, 6}});
    add_document({2024, 8, 1, 1},
                 {.data = "2024.08.05"_date, .symbol = "FZ", .dokument = "S-8", .kwota = 8_zl, .opis = "Sierpień"},
                 "401-0000-000000", "202-0001-000000");
    open_journal();
    // The August lines were stored last, as records 7 and 8, but come first by date.
    for (const auto& [button, record] : {std::pair{"8", 7}, {"3", 5}, {"1", 1}}) {
        click(button);
        EXPECT_EQ(current_record(), record) << button;
    }

    click("szukaj");
    EXPECT_EQ(text("pole_data_od"), "2024.07.01");
    click("bt_filtr");
    EXPECT_EQ(grid_column({}, "Dokument").join(' '), "S-8 S-8 F-9 F-9 W-1 W-1 F-1 F-1");
    click("Rezygnacja");
}

TEST_F(JournalPageTest, ComesUpOnTheAccountsChosenOnTheAccountsPage)
{
    open_journal();
    click("Opcje dodatkowe");
    // Set while another page is shown, because the journal picks the choice up when it is opened
    // again.
    dynamic_cast<MainWindow&>(window()).view().seek_knt = "202";
    click("Kartoteka");
    EXPECT_EQ(current_record(), 2);
    EXPECT_EQ(colour("bt_ord3"), ui::colour::red);
    // In account order row 0 is the 130 line, outside the choice, and row 3 is the March line of
    // 202-0002.
    EXPECT_EQ(row_style(journal, 0).background, QColor(kol_bad));
    EXPECT_EQ(row_style(journal, 3).background, QColor(context().settings.colours.fun_kol_mies(3)));
}

TEST_F(JournalPageTest, TheRepairKeysCopyAndDeleteALineAndTheAdministratorSeesTheDeletedOne)
{
    open_journal();
    click_row(journal, 2);
    press(Qt::CTRL | Qt::Key_Insert);
    answer_yes("Czy mam dołożyć rekord?");
    // The copy may differ from its source in the record number and the registration time alone, so
    // the expected record is built from record 3.
    Zapis copy = stored(3);
    copy.recno = 7;
    copy.time_rej = now;
    copy.data_rej = now.date();
    EXPECT_EQ(stored(7), copy);

    press(Qt::CTRL | Qt::Key_Delete);
    answer_yes("Czy mam usunąć rekord?");
    answer_yes("OPERACJA JEST NIEODWRACALNA");
    // The copy did not become current: the key deletes record 3, and stored still returns it with
    // its deleted mark.
    EXPECT_TRUE(stored(3).deleted);
    EXPECT_EQ(current_record(), 2);
    EXPECT_EQ(grid_rows(journal).size(), 6u);

    right_click("KONIEC PRACY");
    // Six lines, one copy and one deletion leave 6 rows, and showing the deleted line makes 7.
    EXPECT_EQ(grid_rows(journal).size(), 7u);
    EXPECT_EQ(row_style(journal, 2).background, ui::colour::yellow);
    EXPECT_EQ(row_style(journal, 3).background, QColor(kol_bad));
}

TEST_F(JournalPageTest, AUserWithoutRightsGetsNoRepairTools)
{
    set_rights("O");
    book().remove(ZAPISY, 6);
    open_journal();
    press(Qt::CTRL | Qt::Key_Delete);
    press(Qt::Key_F11);
    right_click("lab_mies");
    right_click("KONIEC PRACY");
    expect_window("main_qal");
    // Five rows rule out both effects: a working delete key would leave 4, and a view of deleted
    // lines would show 6.
    EXPECT_EQ(grid_rows(journal).size(), 5u);
}

TEST_F(JournalPageTest, RenumbersTheDocumentsOfAStationsMonthOnlyInEntryOrder)
{
    open_journal();
    click("D >");
    click("Konto");
    // In the order by account the key does nothing. The same key opens the renumbering once
    // "Zapis" is chosen.
    press(Qt::Key_F11);
    click("Zapis");
    press(Qt::Key_F11);
    expect_window("Dokument: 2025-03/02/000005");
    screenshot("renum");
    click("Wykonaj");
    expect_message("Gotowe...");
    // F-1 is the sole document of station 2 in March, so its position 5 becomes 1. The current
    // line is its second one.
    EXPECT_EQ(current_cell(journal, "Numer zapisu"), "2 / 00001 / 0002");
}

TEST_F(JournalPageTest, RebuildsTheLedgerThenClosesAMonth)
{
    open_journal();
    rebuild();
    EXPECT_EQ(book().active_month(), (Month{2025, 2}));
    // 100.00 from January and 30.00 from March, although the active month is now February.
    EXPECT_EQ(account("401-0000-000000").sal_new_wn, 130_zl);
    EXPECT_THAT(title(), HasText("[LUTY  2025]"));

    click("Dziennik zapisów");
    click("Zamknij LUTY");
    answer_yes("Jesteś pewien, że chcesz zamknąć poprzedni miesiąc?!");
    expect_message("Miesiąc został zamknięty");
    // With March active, the month's turnover holds the March line and no longer the 100.00 of
    // January.
    EXPECT_EQ(account("401-0000-000000").miesiac_wn, 30_zl);
    EXPECT_EQ(text("lab_mies"), "2025 - MARZEC");

    click("Zamknij MARZEC");
    expect_message("zanim on sie naprawde skonczy");
}

TEST_F(JournalPageTest, TheRebuildKeepsTheBoundsAndTheLockThatAnotherCopyHasSet)
{
    open_journal();
    const FiscalYear changed{{2025, 1}, {2026, 6}, true};
    // Saved while the window is open on the earlier bounds, so a rebuild that wrote its own copy
    // back would lose both the new end and the lock.
    save_settings(year_path(), changed);
    rebuild();
    EXPECT_EQ(load_settings<FiscalYear>(year_path()), changed);
}

TEST_F(JournalPageTest, NoStrayEnterClosesAMonth)
{
    book().set_active_month({2025, 1});
    open_journal();
    click("Zamknij STYCZEŃ");
    // Enter alone does not confirm the question, so January stays active.
    press(Qt::Key_Return);
    EXPECT_EQ(book().active_month(), (Month{2025, 1}));

    click("Zamknij STYCZEŃ");
    answer_yes("UWAGA...");
    EXPECT_THAT(message().text, HasText("wciśnij Enter"));
    advance(4s);
    // Meant for the message, which has just closed itself; the focus is on "Zamknij LUTY" by now.
    type("\n");
    EXPECT_FALSE(has_message());
    EXPECT_EQ(book().active_month(), (Month{2025, 2}));
}

TEST_F(JournalPageTest, AnEnterRebuildsNothing)
{
    open_journal();
    click("Odtwórz księgę");
    press(Qt::Key_Return);
    EXPECT_EQ(book().active_month(), (Month{2025, 3}));
}

TEST_F(JournalPageTest, AMonthThatAnotherCopyHasClosedIsNotClosedAgain)
{
    book().set_active_month({2025, 1});
    open_journal();
    click("Zamknij STYCZEŃ");
    // Runs while the question is still on screen. The month therefore has to be checked again
    // after the answer, or February would be closed in place of January.
    Book(year_path()).set_active_month({2025, 2});
    answer_yes("UWAGA...");
    expect_message_titled("Nic z tego...");
    EXPECT_EQ(book().active_month(), (Month{2025, 2}));
    EXPECT_TRUE(is_enabled("Zamknij LUTY"));
}

TEST_F(JournalPageTest, TheRebuildStopsAtAnotherCopyAndAtAFaultyLine)
{
    book().change(ZAPISY, 4, [](Zapis& line) { line.kwota = 59.99_zl; });
    open_journal();
    {
        // Holds the book open for this block only. The second rebuild has to start after it is
        // released.
        const Book other_copy(year_path());
        rebuild();
        expect_message("gdy nikt inny nie będzie używał QAL");
    }
    click("Konto");
    rebuild();
    expect_message_titled("Rekord: 4 WN: 60.00 MA: 59.99");
    // The failed rebuild moves to the faulty record and switches from the account order to
    // "Zapis".
    EXPECT_EQ(current_record(), 4);
    EXPECT_EQ(colour("Zapis"), ui::colour::green);
}

TEST_F(JournalPageTest, TheSearchFollowsATypedKeyAndReturnsWhenItFindsNothing)
{
    open_journal();
    const auto& grid = find<ui::Grid<Zapis>>(journal);
    click("Konto");
    type("?");
    expect_window("Znajdź zapis");
    // The first Enter leaves a field as it is, then 3, 2 and 5 are the month, station and position
    // of F-1. The grid follows before the search is confirmed.
    type("\n3\n2\n5\n");
    EXPECT_EQ(grid.current()->recno, 5);
    EXPECT_EQ(focused(), "bt_seek");
    press(Qt::Key_Return);
    EXPECT_EQ(current_record(), 5);
    // The search is over, and the grid is back in the account order chosen before it.
    EXPECT_EQ(grid_column(journal, "Konto").front(), "130");

    click("szukaj");
    fill("pole_dokument", "G");
    // No document starts with G, so the grid goes to the next one in order, past F-1 and F-9.
    EXPECT_EQ(grid.current()->dokument, "W-1");
    fill("pole_konto", "2020001000000");
    EXPECT_EQ(grid.current()->recno, 2);
    // Escape drops the search and returns to record 5, where it began.
    press(Qt::Key_Escape);
    EXPECT_EQ(current_record(), 5);
}

TEST_F(JournalPageTest, TheScanListsTheLinesThatMeetEveryCondition)
{
    open_journal();
    click("szukaj");
    // Matching ignores case, and "węgiel" also finds W-1 through its second description. The lower
    // amount 60,01 shuts out the 60.00 lines, while the date 20250120 lets in the lines of that
    // very day.
    const std::tuple<const char*, const char*, const char*> conditions[] = {
        {"pole_opis", "węgiel", "F-9 F-9 W-1 W-1"}, {"pole_symbol", "wb", "W-1 W-1"},
        {"pole_kwota_od", "60,01", "F-9 F-9"},      {"pole_m1", "2", "F-1 F-1"},
        {"pole_data_do", "20250119", "F-9 F-9"},    {"pole_z_dnia_od", "20250120", "W-1 W-1 F-1 F-1"},
        {"pole_kat1", "bi?????", "F-1 F-1"},
    };
    for (const auto& [field, typed, documents] : conditions) {
        fill(field, typed);
        click("bt_filtr");
        EXPECT_EQ(grid_column({}, "Dokument").join(' '), documents) << field;
        // Closing and reopening the search clears the field, so conditions do not add up from
        // round to round.
        click("Rezygnacja");
        click("szukaj");
    }
    // With no condition set the scan lists every line, which makes row 3 record 4.
    click("bt_filtr");
    screenshot("zap_seek");
    double_click_row({}, 3);
    EXPECT_EQ(current_record(), 4);
}

} // namespace
} // namespace qal
