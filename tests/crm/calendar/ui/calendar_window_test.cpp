/*
 * Drives the kalend window and the graf_dnia editor it opens on a right click, through simulated
 * clicks and keys. A test opens the calendar for a request, aims at a day's cell by its distance
 * from the first of the request's month, then checks the date left in the shared defaults and the
 * months read back from the store. The store lives in a temporary folder that each test gets anew,
 * so a test puts its rows there before it opens the window.
 */
#include "crm/calendar/ui/calendar_window.h"

#include "crm/calendar/schedule_month.h"
#include "platform/files/files.h"
#include "platform/ui/drawing.h"
#include "shell/family/family_store.h"
#include "shell/program_state.h"
#include "support/ui/window_test.h"
#include "support/values.h"

#include <QProcess>
#include <QTemporaryDir>

namespace qal {
namespace {

// The order of the fields matters: work takes the path of root and the defaults in its
// initializer, so both must be declared before it.
class CalendarWindow : public WindowTest {
protected:
    void open(const CalendarRequest& request)
    {
        // Cells are counted from the first of the month, not from the date asked for, so point_of
        // depends on the latest call of open.
        first_day_ = Date(request.date.year(), request.date.month(), 1);
        run([this, request] { picked = kalend(work, request); });
        expect_window("kalend");
    }

    /// A point of a day's cell, from its top left corner.
    QPoint point_of(Date date, QPoint within)
    {
        // The cell's index is the distance in days from the first: with May 2026 opened, 15 July
        // is area 75 (31 days of May, 30 of June, 14 of July).
        const auto cell = find<ui::Drawing>("kalend_dni").area_of(first_day_.days_to(date));
        if (!cell)
            ADD_FAILURE() << "no cell for " << qPrintable(date.text());
        // After a failure the origin is returned, so the test goes on and reports instead of
        // reading an empty optional.
        return cell ? cell->topLeft() + within : QPoint();
    }

    std::optional<DayMonth> stored(int year, int month, const QString& type, int number)
    {
        // A store opened anew for each call reads what the windows have written to the file, not
        // something the test holds in memory.
        FamilyStore store(root.path());
        return find_month(store, year, month, type, number);
    }

    QTemporaryDir root;
    // The window writes the picked date here. The tests tell a pick from a cancel by whether
    // glob_data has moved from 2026.05.04.
    PostingDefaults defaults{.glob_data = "2026.05.04"_date};
    CalendarWork work{.root = root.path(),
                      .names = {.company = {"Warsztat Lis", "ul. Polna 1", "Łódź"},
                                .employees =
                                    std::vector<SiblingEmployee>{
                                        {.kod = 7, .imie = "Ewa", .nazwisko = "Żak", .stanowisko = "serwisant"}}},
                      .defaults = defaults};
    bool picked = false;

private:
    Date first_day_;
};

TEST_F(CalendarWindow, AClickOnADayPicksItAndAClickOnItsTextsDoesNothing)
{
    // Sixty days from 4 May end early in July, yet the click on 15 July below finds its cell:
    // months are shown whole.
    open({.date = "2026.05.04"_date, .days = 60, .mode = 'D'});
    EXPECT_EQ(title(), "Kalendarz - firma: Warsztat Lis ul. Polna 1 Łódź");
    EXPECT_EQ(text("lab_hint"), "prawy klawisz - definicja czasu pracy");
    screenshot("kalend_2026_05");

    // Both offsets hit texts within the cell, and the calendar must stay open after each. The
    // later click at {60, 70} falls on the free part of a cell and picks.
    click_point("kalend_dni", point_of("2026.05.13"_date, {110, 8}), Qt::LeftButton); // the day's number
    click_point("kalend_dni", point_of("2026.05.13"_date, {8, 6}), Qt::LeftButton);   // its hours
    expect_window("kalend");
    click_point("kalend_dni", point_of("2026.07.15"_date, {60, 70}));
    EXPECT_FALSE(is_open("kalend"));
    EXPECT_TRUE(picked);
    EXPECT_EQ(defaults.glob_data, "2026.07.15"_date);

    // Merely opening made the firm's rows of the months shown.
    EXPECT_EQ(day_of(*stored(2026, 6, "F", 0), 6).kind, DayKind::day_off);
}

TEST_F(CalendarWindow, EscAndTheButtonLeaveTheDateAndTheKeysPickOne)
{
    open({.date = "2026.12.20"_date, .days = 20, .mode = 'D'});
    screenshot("kalend_2026_12");
    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("kalend"));
    EXPECT_FALSE(picked);
    open({.date = "2026.12.20"_date, .days = 20, .mode = 'D'});
    click("Rezygnacja");
    // Neither Esc nor the button may touch the date, so it is still the one that the fixture set.
    EXPECT_EQ(defaults.glob_data, "2026.05.04"_date);

    // The frame starts on the first day, as no day shown is the date held; the arrows move it.
    open({.date = "2026.12.20"_date, .days = 20, .mode = 'D'});
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    // From 1 December, Right goes one day on to the 2nd and Down one week on to the 9th.
    EXPECT_EQ(defaults.glob_data, "2026.12.09"_date);
}

TEST_F(CalendarWindow, AnEmployeesBarsAnswerForTheirDayWithATip)
{
    {
        // The inner block closes this store before the calendar opens its own on the same folder.
        FamilyStore store(root.path());
        // Working hours run from 07:00 for 600 minutes, to 17:00. The entry at 05:00 therefore
        // begins before them, and the one at 20:30 lies wholly after them.
        store.insert(GRAF, {.pracownik = 7, .data = "2026.05.05"_date, .godzina = "07:00", .czas = 600});
        store.insert(SCH, {.data = "2026.05.05"_date,
                           .godzina = "05:00",
                           .czas = 180,
                           .pracownik = 7,
                           .kln_opis = "przegląd",
                           .typ = "1"});
        store.insert(
            SCH,
            {.data = "2026.05.05"_date, .godzina = "12:00", .czas = 90, .pracownik = 7, .typ = "3", .zlecenie = 12});
        // 240 minutes from 20:30 run past midnight to 00:30 on 6 May, which makes this the bar
        // that has to be cut at the cell's right edge.
        store.insert(SCH, {.data = "2026.05.05"_date, .godzina = "20:30", .czas = 240, .pracownik = 7, .typ = "2"});
        store.insert(DWL, {.pracownik = 7, .rodzaj = 5, .data_od = "2026.05.07"_date, .data_do = "2026.05.08"_date});
    }
    work.names.employees->front().kod = 7;
    open({.date = "2026.05.04"_date, .days = 30, .type = "P", .number = 7, .mode = 'D'});
    EXPECT_EQ(title(), "Kalendarz - pracownik: (7)  Ewa Żak  -  serwisant");
    screenshot("kalend_pracownik");

    auto& days = find<ui::Drawing>("kalend_dni");
    // Entry bars start 40 below the cell's top; the first began before the span and starts at the cell's edge.
    const QPoint early = point_of("2026.05.05"_date, {2, 60});
    EXPECT_THAT(days.tip_at(early).toStdString(), testing::StartsWith("2026.05.05\r05:00      Planowany czas: 180"));
    // The last ends at the cell's right edge, not in the next day's cell.
    EXPECT_TRUE(days.tip_at(point_of("2026.05.06"_date, {2, 60})).isEmpty());
    EXPECT_FALSE(days.tip_at(point_of("2026.05.05"_date, {118, 60})).isEmpty());
    // A bar has a tip but does not swallow the click, unlike the texts of a cell: the day is still
    // picked.
    click_point("kalend_dni", early);
    EXPECT_EQ(defaults.glob_data, "2026.05.05"_date);
}

TEST_F(CalendarWindow, ARightClickEditsTheDaysScheduleAndClosesTheCalendar)
{
    open({.date = "2026.05.04"_date, .days = 30, .type = "P", .number = 7, .mode = 'D'});
    click_point("kalend_dni", point_of("2026.05.11"_date, {60, 90}), Qt::RightButton);
    expect_window("graf_dnia");
    EXPECT_EQ(title(), "GRAFIK - pracownik: (7)   Ewa  Żak - serwisant");
    EXPECT_EQ(text("lab_day"), "2026.05.11 - poniedziałek");
    EXPECT_EQ(text("pole_godzina1"), "08:00");
    // 11 May 2026 is a Monday, and only its own weekday's box is expected to be ticked of the two
    // checked here.
    EXPECT_TRUE(is_checked("Check1"));
    EXPECT_FALSE(is_checked("Check3"));
    screenshot("graf_dnia");

    fill("pole_godzina1", "0730");
    // The end of the day is typed as 24:00 but stored as 23:59, the last minute that the day has.
    fill("pole_godzina2", "2400");
    fill("Spinner1", "10");
    // Ticking Check3 adds the Wednesdays. With 10 in the spinner the run from 11 May takes in
    // Mondays 11 and 18 and Wednesdays 13 and 20, the 20th being its tenth day.
    set_checked("Check3");
    click("Zapisz");
    EXPECT_FALSE(is_open("graf_dnia"));
    EXPECT_FALSE(is_open("kalend"));
    // Saving a schedule closes the calendar too, but it is not a pick, so the date stays.
    EXPECT_EQ(defaults.glob_data, "2026.05.04"_date);

    const auto may = stored(2026, 5, "P", 7);
    EXPECT_EQ(day_of(*may, 11), (ScheduleDay{"R", "07:30", "23:59"}));
    EXPECT_EQ(day_of(*may, 13), (ScheduleDay{"R", "07:30", "23:59"}));
    EXPECT_EQ(day_of(*may, 18), (ScheduleDay{"R", "07:30", "23:59"}));
    EXPECT_EQ(day_of(*may, 12), (ScheduleDay{"R", "08:00", "16:00"}));
    EXPECT_EQ(day_of(*may, 20), (ScheduleDay{"R", "07:30", "23:59"}));
    EXPECT_EQ(day_of(*may, 25), (ScheduleDay{"R", "08:00", "16:00"})) << "past the run";
    // The employee's month is a row apart from the firm's: the same day under type F keeps its
    // 08:00 to 16:00.
    EXPECT_EQ(day_of(*stored(2026, 5, "F", 0), 11), (ScheduleDay{"R", "08:00", "16:00"}));

    // Esc writes nothing.
    open({.date = "2026.05.04"_date, .days = 0, .type = "P", .number = 7, .mode = 'D'});
    click_point("kalend_dni", point_of("2026.05.12"_date, {60, 90}), Qt::RightButton);
    fill("pole_godzina1", "0900");
    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("kalend"));
    EXPECT_EQ(day_of(*stored(2026, 5, "P", 7), 12).from, "08:00");
}

TEST_F(CalendarWindow, AStoreThatCannotBeOpenedStillLetsADayBePicked)
{
    // The file exists but its content is no database, so opening the store fails rather than
    // making a new one.
    replace_file(FamilyStore::file_in(root.path()), QByteArray(4096, 'x'));
    open({.date = "2026.05.04"_date, .days = 10, .type = "P", .number = 7, .mode = 'D'});
    click_point("kalend_dni", point_of("2026.05.20"_date, {60, 70}));
    EXPECT_EQ(defaults.glob_data, "2026.05.20"_date);

    // The pick has closed the calendar, so it is opened again to try the editor without a store.
    open({.date = "2026.05.04"_date, .days = 10, .type = "P", .number = 7, .mode = 'D'});
    EXPECT_EQ(title(), "Kalendarz - pracownik: (7)  Ewa Żak  -  serwisant");
    click_point("kalend_dni", point_of("2026.05.20"_date, {60, 70}), Qt::RightButton);
    click("Zapisz");
    expect_message("Nie mogę zapisać grafiku");
    // A refused save leaves the editor open with what was typed; Esc then gives it up.
    expect_window("graf_dnia");
    press(Qt::Key_Escape);
}

TEST_F(CalendarWindow, AStoreThatAnotherCopyHoldsStillLetsADayBePicked)
{
    // The temporary makes the store's file and lets go of it at once, so that the other process
    // finds a database to lock.
    FamilyStore{root.path()};
    // Another copy, mid-way through a long write.
    QProcess other;
    other.start("sqlite3", {FamilyStore::file_in(root.path())});
    // BEGIN IMMEDIATE takes SQLite's write lock at once, not at the first write. The SELECT runs
    // after it, so its output tells the test that the statement has been dealt with.
    other.write("BEGIN IMMEDIATE;\nSELECT 'held';\n");
    ASSERT_TRUE(other.waitForReadyRead(10000));
    // Opening the calendar writes the firm's months, which the held lock prevents, so the window
    // may take longer to come up than usual.
    set_patience(std::chrono::seconds(20));
    open({.date = "2026.05.04"_date, .days = 10, .mode = 'D'});
    click_point("kalend_dni", point_of("2026.05.21"_date, {60, 70}));
    EXPECT_EQ(defaults.glob_data, "2026.05.21"_date);
    other.kill();
    // Waiting for the process to end makes sure it no longer has the file open when the temporary
    // folder is removed.
    other.waitForFinished();
}

} // namespace
} // namespace qal
