/*
 * Drives the CRM page through the program's own windows, by captions and control names, and
 * compares what the screen shows with what the book holds. The path runs from a new entry through
 * the customer picker and calendar to the task list, then to closing and to the list of one
 * account. The fixture must fill the book before the main window opens; rows inserted later show
 * whether a list is refreshed or stays a snapshot. Colours and due flags are measured against the
 * test's clock, which stands at 2025.03.14 10:00:00.
 */
#include "platform/ui/drawing.h"
#include "settlement/ui/receivable_account.h"
#include "shell/tables/chart.h"
#include "shell/tables/crm.h"
#include "shell/tables/journal.h"
#include "support/ui/program_test.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const QColor green{0, 255, 0}, red{255, 0, 0}, grey{240, 240, 240};

/// Two customers, the first with a card and an invoice overdue since February; ANNA is employee 7.
class CrmPageTest : public ProgramTest {
protected:
    CrmPageTest()
    {
        // The balance equals the invoice posted below, so the chart and the journal agree when the
        // receivables are opened.
        book().insert(KONTA, receivable_account("201-0001-000000", "ODBIORCA SP. Z O.O.", 1234.56_zl));
        book().insert(KONTA, receivable_account("201-0002-000000", "DRUGI ODBIORCA", 0_zl));
        book().insert(KONTA, {.konto = Account("234-0015-000000"), .opis = "Kowalski Jan"});
        book().insert(ADR_KNT, {.konto = Account("201-0001-000000"),
                                .nazwa_1 = "Zakład Śliwa",
                                .nazwa_2 = "Łódź",
                                .nazwa_3 = "90-001 Łódź",
                                .nazwa_4 = "ul. Żółta 5"});
        // The card holds the employee's name as "Jan" and "Kowalski", while the chart has
        // "Kowalski Jan"; the picker's result shows which of the two is used.
        book().insert(ADR_KNT, {.konto = Account("234-0015-000000"), .nazwa_1 = "Jan", .nazwa_2 = "Kowalski"});
        Zapis line;
        line.rok = 2025;
        line.miesiac = 2;
        line.stanowisko = line.pozycja = line.zapis = 1;
        line.data = line.z_dnia = line.z_dnia_k = "2025.02.10"_date;
        line.data_plat = "2025.02.24"_date;
        line.symbol = line.symbol_k = "FV";
        line.dokument = line.dokument_k = "FV 7/25";
        line.konto = Account("201-0001-000000");
        line.strona = "WN";
        line.kwota = 1234.56_zl;
        book().insert(ZAPISY, line);
    }

    void open_crm_page()
    {
        open_main_window();
        click("Kartoteka");
        click("CRM#2");
        expect_window("main_qal");
    }

    /// An open task for the first customer, due on that day.
    RecordNo add_task(Date termin, const char* tresc = "Oferta")
    {
        // The due hour 09:00 is before the test's 10:00, so a task added for today is already past
        // its hour unless a test changes termin_g.
        return book().insert(CRM, {.status = "NEW",
                                   .time_rej = now,
                                   .termin = termin,
                                   .termin_g = "09:00",
                                   .kontrahent = 1,
                                   .typ_kontr = "O",
                                   .ktr_opis = "Zakład Śliwa",
                                   .tresc = tresc,
                                   .wizyta = Account("201-0001-000000")});
    }

    // Reads the colour as the grid draws it, so a test sees a change only once the row has really
    // been refreshed.
    QColor row_colour(int row) { return row_style("grid_crm", row).background; }
};

TEST_F(CrmPageTest, ATaskForACustomerNextWeekShowsGreenTurnsGreyWhenClosedAndListsBesideThePaymentDemand)
{
    open_main_window();
    click("Opcje dodatkowe");
    // Field 7 is category number 7: the name becomes the caption of a button in the entry window
    // and is stored later as " [ 7]  reklamacja".
    fill("pole_kat7", "reklamacja");
    click("bt_kat");
    open_crm_page(); // a restart
    EXPECT_THAT(grid_rows("grid_crm"), IsEmpty());
    EXPECT_FALSE(is_enabled("zrealizuj"));

    click("nowy wpis");
    expect_window("crm_new");
    EXPECT_EQ(text("lab_naglowek"), "Nowe zadanie / zdarzenie");
    EXPECT_EQ(text("pole_kod"), "0");
    EXPECT_TRUE(is_enabled("reklamacja"));
    // A category without a name appears as "..." and can't be chosen.
    EXPECT_FALSE(is_enabled("..."));
    EXPECT_TRUE(is_checked("ch_wykonane"));
    screenshot("crm_new");

    click("bt_kontrahent");
    expect_window("get_kcrm");
    EXPECT_EQ(title(), "Wskaż klienta");
    EXPECT_THAT(grid_column("grid_kcrm", "Nazwa"), ElementsAre("DRUGI ODBIORCA", "ODBIORCA SP. Z O.O."));
    screenshot("get_kcrm");
    // Typing moves to the name that begins with the text, whatever its case: "odb" finds ODBIORCA
    // and not DRUGI ODBIORCA, which merely contains it.
    fill("pole_szukaj", "odb");
    click("OK");
    EXPECT_EQ(text("pole_kod"), "1");
    EXPECT_EQ(text("lab_konto"), "201-0001-000000");
    // The description is the first two lines of the customer's card, not the name in the chart; it
    // is stored with a carriage return between them.
    EXPECT_EQ(text("pole_ktr_opis"), "Zakład Śliwa\nŁódź");

    click("reklamacja");
    // The date buttons and the calendar recompute the done box: tomorrow clears it, today sets it
    // again because the hour is the current one.
    click("jutro");
    EXPECT_FALSE(is_checked("ch_wykonane"));
    EXPECT_EQ(text("pole_termin"), "2025.03.15");
    click("dziś");
    EXPECT_TRUE(is_checked("ch_wykonane")) << "due this minute";
    click("bt_kalendarz");
    expect_window("kalend");
    screenshot("crm_kalend");
    // The areas of the drawing are numbered by day from zero, so the 21st is area 20, the number
    // of days since the 1st.
    const auto friday = find<ui::Drawing>("kalend_dni").area_of("2025.03.01"_date.days_to("2025.03.21"_date));
    ASSERT_TRUE(friday);
    click_point("kalend_dni", friday->center(), Qt::LeftButton);
    expect_window("crm_new");
    EXPECT_EQ(text("pole_termin"), "2025.03.21");
    // Picking a day also changes the date shared by the whole program, not just the field in this
    // window.
    EXPECT_EQ(context().glob_data, "2025.03.21"_date) << "the date that the next posting proposes";
    EXPECT_FALSE(is_checked("ch_wykonane")) << "due next week";
    fill("pole_godzina", "11:30");
    // The button sets the duration, and the end is worked out at once: 11:30 plus one hour is
    // 12:30.
    click("1h");
    EXPECT_EQ(text("lab_do"), "do: 2025.03.21 12:30");
    fill("pole_tresc", "Zadzwonić w sprawie\nreklamacji");
    click("Zapisz zadanie");
    expect_window("main_qal");

    const Crm task = book().rows(CRM).first().value();
    EXPECT_EQ(task.status, TaskStatus::open);
    EXPECT_EQ(task.kat_opis, " [ 7]  reklamacja");
    // Line ends typed as line feeds are stored as carriage returns; the grid then shows the lines
    // joined by a blank.
    EXPECT_EQ(task.tresc, "Zadzwonić w sprawie\rreklamacji");
    EXPECT_EQ(task.pracownik, 7);
    EXPECT_EQ(task.ktr_opis, "Zakład Śliwa\rŁódź");
    EXPECT_THAT(grid_column("grid_crm", "termin"), ElementsAre("2025.03.21 (11:30)"));
    EXPECT_THAT(grid_column("grid_crm", "zadanie"), ElementsAre("Zadzwonić w sprawie reklamacji"));
    EXPECT_EQ(row_colour(0), green);

    click("zrealizuj");
    expect_window("crm_old");
    EXPECT_EQ(title(), "Zadanie z dnia: 2025.03.14 10:00:00");
    EXPECT_EQ(text("pole_tresc"), "Zadzwonić w sprawie\nreklamacji");
    fill("pole_opis", "Uznana, korekta wystawiona");
    // A closing without answers stores 1 and 3, so the fives checked below show that both clicks
    // reached the record.
    click("osobiście");
    click("5 - bardzo zadowolony");
    screenshot("crm_old");
    click("Zapisz");
    expect_window("main_qal");
    const Crm closed = book().record(CRM, task.recno).value();
    EXPECT_EQ(closed.status, TaskStatus::done);
    EXPECT_EQ(closed.tresc_kon, "Uznana, korekta wystawiona");
    EXPECT_EQ(closed.jak_out, "5");
    EXPECT_EQ(closed.poziom, "5");
    // The list is refreshed by the save itself: the row is grey without the page being reopened,
    // and the button goes off because the highlighted task is closed.
    EXPECT_EQ(row_colour(0), grey);
    EXPECT_FALSE(is_enabled("zrealizuj"));
    screenshot("crm_page");

    click("Analizy, raporty, rozliczenia");
    click("Należności, zobowiązania");
    click("Należności");
    click_row("Grid1", 0);
    click("Wezw.do zapł.");
    click("Drukuj wezwanie");
    print_to_pdf("crm_wezwanie");
    print_to_pdf("crm_wezwanie_kopia");
    click("Rezygnacja");
    // The demand was printed twice but registered once: one record for it beside the task.
    ASSERT_THAT(book().rows(CRM).all(), SizeIs(2));

    click("Kartoteka");
    click("Konta");
    click_row("grid_konta", row_with("grid_konta", "201-0001"));
    click("bt_crm");
    expect_window("pok_crm");
    EXPECT_EQ(title(), "Zapisy CRM: [201-0001-000000] - ODBIORCA SP. Z O.O.");
    // The task comes first because it was recorded first; the demand appears for this account
    // although it was made from another page.
    EXPECT_THAT(grid_column("grid_tcr", "kategoria"),
                ElementsAre("[ 7]  reklamacja", "Wezwanie do zapłaty nieklasyfikowany"));
    EXPECT_EQ(row_style("grid_tcr", 0).background, grey);
    screenshot("pok_crm");
}

TEST_F(CrmPageTest, CancelledPickersChangeNothingAndNobodyResponsibleIsRefused)
{
    add_task("2025.03.21"_date);
    open_crm_page();
    click("nowy wpis");
    // With a task for customer 1 in the book, a new entry starts from that customer; on the empty
    // list of the first test it started from code 0.
    EXPECT_EQ(text("pole_kod"), "1");
    EXPECT_EQ(text("lab_konto"), "201-0001-000000");
    EXPECT_EQ(text("pole_ktr_opis"), "") << "proposed without its description";
    click("bt_kontrahent");
    press(Qt::Key_Escape);
    EXPECT_EQ(text("pole_kod"), "1");
    EXPECT_EQ(text("lab_konto"), "201-0001-000000");

    // The two boxes exclude each other: choosing someone else clears "for me" and unlocks the
    // employee picker.
    click("ch_dla");
    EXPECT_FALSE(is_checked("ch_dla_mnie"));
    click("bt_pracownik");
    EXPECT_EQ(title(), "Wskaż pracownika");
    click("OK");
    EXPECT_EQ(text("pole_prac"), "15");
    EXPECT_EQ(text("lab_prac"), "Jan Kowalski");
    click("bt_pracownik");
    click("Rezygnacja");
    EXPECT_EQ(text("lab_prac"), "Jan Kowalski");

    // Going back to "for me" drops the chosen employee and locks the picker. Switching to someone
    // else again does not bring the choice back, so the save below has nobody to name.
    click("ch_dla_mnie");
    EXPECT_EQ(text("pole_prac"), "0");
    EXPECT_FALSE(is_enabled("bt_pracownik"));
    click("ch_dla");
    click("Zapisz zadanie");
    expect_message("Nie możesz zapisać zadania, bez określenia osoby odpowiedzialnej...");
    click("Rezygnacja");
    EXPECT_THAT(book().rows(CRM).all(), SizeIs(1));
}

TEST_F(CrmPageTest, OnlyOpenTasksStayListedAfterANewEntryOrAClosingAndZrealizujActsOnTheHighlightedRow)
{
    add_task("2025.03.10"_date, "Zaległe");
    add_task("2025.03.28"_date, "Przyszłe");
    // This closed record has no due date and no text, so it is the empty last entry in the list
    // below.
    book().insert(CRM, {.status = "OLD", .time_rej = now, .kategoria = 2, .kat_opis = "Wezwanie do zapłaty"});
    open_crm_page();
    // Rows run from the latest due date down, and the record without a date comes last.
    EXPECT_THAT(grid_column("grid_crm", "zadanie"), ElementsAre("Przyszłe", "Zaległe", ""));
    EXPECT_EQ(row_colour(1), red);

    set_checked("tylko niezrealizowane");
    click("nowy wpis");
    click("Zapisz zadanie"); // due now, so done
    // The page is refreshed after the save, yet the filter stays on, so the entry just stored as
    // done does not show.
    EXPECT_TRUE(is_checked("tylko niezrealizowane"));
    EXPECT_THAT(grid_column("grid_crm", "zadanie"), ElementsAre("Przyszłe", "Zaległe"));

    click_row("grid_crm", 1);
    click("zrealizuj");
    EXPECT_EQ(text("pole_tresc"), "Zaległe");
    // A second window for the same task loses to the first.
    activate("main_qal");
    click("zrealizuj");
    fill("pole_opis", "pierwszy");
    click("Zapisz");
    // The window opened last has closed with its save, so this name now reaches the one opened
    // first, which still shows the task as open.
    activate("crm_old");
    fill("pole_opis", "drugi");
    click("Zapisz");
    EXPECT_TRUE(is_open("crm_old")) << "nothing to close any more";
    click("Rezygnacja");
    EXPECT_THAT(grid_column("grid_crm", "zadanie"), ElementsAre("Przyszłe"));
    // Looks the task up by its due date, which no other record here shares, and finds the text of
    // the closing that was saved first.
    EXPECT_EQ(book().rows(crm07).key("2025.03.10"_date).first()->tresc_kon, "pierwszy");
}

TEST_F(CrmPageTest, ATaskDueThisMorningTurnsOrangeAtItsMinuteWhileThePageIsInSight)
{
    const RecordNo task = add_task(now.date());
    // This sets the hour in every row of the table, which here is just the one task, and moves it
    // to a minute after the clock's start.
    book().set(book().rows(CRM), &Crm::termin_g, QString("10:01"));
    open_crm_page();
    EXPECT_EQ(row_colour(0), QColor(255, 255, 0));
    // The clock goes from 10:00:00 to 10:01:15, past the due minute, and the page recolours the
    // row without a click.
    advance(std::chrono::seconds(75));
    EXPECT_EQ(row_colour(0), QColor(192, 128, 0));
    // The record is untouched: the colour is derived from the time and never written to the book.
    EXPECT_EQ(book().record(CRM, task)->termin_g, "10:01");
}

TEST_F(CrmPageTest, AnAccountsListIsASnapshotAndEveryPressOpensAnother)
{
    add_task("2025.03.21"_date);
    open_main_window();
    click_row("grid_konta", row_with("grid_konta", "201-0001"));
    click("bt_crm");
    expect_window("pok_crm");
    add_task("2025.03.22"_date, "Później");
    activate("main_qal");
    click("bt_crm");
    // The second window reads the account afresh, so it lists the task added after the first one
    // opened.
    EXPECT_THAT(grid_column("grid_tcr", "zadanie"), ElementsAre("Oferta", "Później"));
    press(Qt::Key_Escape);
    activate("pok_crm");
    EXPECT_THAT(grid_column("grid_tcr", "zadanie"), ElementsAre("Oferta")) << "the first window as it opened";
    click("Rezygnacja");
    expect_window("main_qal");
    click_row("grid_konta", row_with("grid_konta", "201-0002"));
    // An account without CRM records has nothing to list, so its button is off.
    EXPECT_FALSE(is_enabled("bt_crm"));
}

} // namespace
} // namespace qal
