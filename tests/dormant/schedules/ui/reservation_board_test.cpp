/*
 * Drives the reservation board through its windows and compares what it shows with the rows left
 * in the family store. The set-up opens the console and then stores one working day with a
 * customer, a schedule bar and a reservation; the tests run the board's console line after that,
 * so it finds those rows. Two tests hold an object that makes writing fail for the length of a
 * block, and check that the store has not moved on.
 */
#include "dormant/schedules/ui/schedule_fixture.h"
#include "shell/family/clients.h"
#include "shell/family/schedules.h"

namespace qal {
namespace {

using testing::ElementsAre;

const Date day(2025, 3, 14);

class ReservationBoard : public ScheduleConsole {
protected:
    void SetUp() override
    {
        // Plan T gives an employee a column and plan N does not, so Cyryl has none. Dorota's group
        // A puts her before Bolek of group B, although her number is higher.
        open_with_staff({{.kod = 1, .nazwa = "Ala", .plan = "T", .grupa = "A"},
                         {.kod = 2, .nazwa = "Bolek", .plan = "T", .grupa = "B"},
                         {.kod = 3, .nazwa = "Cyryl", .plan = "N", .grupa = "A"},
                         {.kod = 4, .nazwa = "Dorota", .plan = "T", .grupa = "A"}});
        Transaction transaction = store().write();
        DayMonth march{.rok = 2025, .miesiac = 3, .typ_graf = "F"};
        march.od_14 = "08:00";
        march.do_14 = "16:00";
        // The 15th is the row below the 14th in the day list, and this mark makes Enter on it
        // answer that the day is free.
        march.d_15 = "S";
        store().insert(DAY, march);
        store().insert(KLI, {.kod = 7, .nazwa = "Kowalski i S-ka"});
        store().insert(GRAF, {.pracownik = 1, .data = day, .godzina = "08:00", .czas = 480});
        store().insert(SCH, {.data = day,
                             .godzina = "10:15",
                             .czas = 60,
                             .pracownik = 1,
                             .klient = 7,
                             .kln_opis = "Kowalski i S-ka",
                             .opis = "Przegląd",
                             .time_rej = DateTime(Date(2025, 3, 1), 9)});
        transaction.commit();
    }

    // Reads the rows afresh, in the order of sch1, so a move shows as a changed number in the same
    // place: 1, 4, 2 becomes 2, 4, 2. An employee with two reservations appears twice.
    std::vector<int> employees_of_reservations()
    {
        std::vector<int> employees;
        for (const Appointment& row : store().rows(sch1).key(day).all())
            employees.push_back(row.pracownik);
        return employees;
    }
};

TEST_F(ReservationBoard, TakesAReservationMovesItToAnotherEmployeeAndListsTheDay)
{
    execute("rob_rezerw 2025.03.14");
    expect_window("REZERWACJE");
    EXPECT_EQ(text("lab_day"), "2025.03.14 - piątek");
    EXPECT_EQ(text("lab_time"), "08:00 - 16:00");
    // Only the scheduled employees have a column, in the register's group order.
    EXPECT_EQ(text("bt_prc_1") + text("bt_prc_2") + text("bt_prc_3"), "AlaDorotaBolek");
    EXPECT_TRUE(is_visible("graf_0_1"));
    screenshot("dormant/rob_rezerw");

    click("rez_1");
    const test::SeenMessage shown = expect_message("Przegląd\nWciśnij ENTER...");
    EXPECT_EQ(shown.title, "2025.03.14 10:15  ok.60 min.   (7) Kowalski i S-ka");
    click("graf_0_1");
    EXPECT_EQ(expect_message("Wciśnij ENTER...").title, "");
    right_click("graf_0_1");
    expect_window("REZERWACJE");

    click("Nowa rezerwacja");
    expect_window("Nowa rezerwacja");
    fill("pole_godzina", "12:30");
    fill("pole_czas", "45");
    fill("pole_klient", "7");
    // Leaving the field by Tab is what fills in the name of customer 7.
    type("\t");
    EXPECT_EQ(text("pole_kln_opis"), "Kowalski i S-ka");
    // No employee is chosen yet, so saving is refused and the form keeps its fields for the second
    // attempt.
    click("Zapisz");
    expect_message("Wybierz pracownika");
    // One form saved for two employees stores two rows with the same hour, 4 before 2: the order
    // of the clicks and of the columns, not of the numbers.
    click("prc_4");
    click("prc_2");
    screenshot("dormant/new_wizyt");
    click("Zapisz");
    expect_window("REZERWACJE");
    EXPECT_THAT(employees_of_reservations(), ElementsAre(1, 4, 2));
    EXPECT_TRUE(is_visible("rez_2") && is_visible("rez_3"));

    right_click("rez_1");
    expect_window("move_graf");
    EXPECT_EQ(title(), shown.title);
    screenshot("dormant/move_graf");
    click("prc_2");
    expect_window("REZERWACJE");
    EXPECT_THAT(employees_of_reservations(), ElementsAre(2, 4, 2));
    // Redrawn in the second employee's column, which is Dorota's, then Bolek's third.
    EXPECT_EQ(control("rez_1").x(), control("rez_3").x());

    click("Lista wizyt");
    expect_window("Zamówienia na dzień: 2025.03.14");
    // The moved reservation keeps its registration time of 1 March; its employee is now 2.
    EXPECT_EQ(grid_rows("list1"),
              (test::GridTexts{{"2025.03.01 09:00:00", "10:15", "60", "2", "Kowalski i S-ka", "Przegląd"},
                               {now.text(), "12:30", "45", "4", "Kowalski i S-ka", ""},
                               {now.text(), "12:30", "45", "2", "Kowalski i S-ka", ""}}));
    screenshot("dormant/lista_wizyt");
    press(Qt::Key_Escape);

    // The day list counts a reservation for two employees once and marks the holiday.
    click("Wybierz dzień");
    expect_window("ref_sched");
    screenshot("dormant/ref_sched");
    EXPECT_EQ(text("list1"), "14.03 piątek       (08:00-16:00)  (Kowalski i S-ka) (Kowalski i S-ka)");
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    expect_message("Ten dzień jest wolny od pracy...");
    press(Qt::Key_Escape);

    // From the keyboard: the menu key on a reservation, then Enter on the first employee.
    focus("rez_2");
    press(Qt::Key_Menu);
    expect_window("move_graf");
    press(Qt::Key_Return);
    expect_window("REZERWACJE");
    EXPECT_THAT(employees_of_reservations(), ElementsAre(2, 1, 2));
    press(Qt::Key_Escape);
    expect_window("com_line");
}

TEST_F(ReservationBoard, AReservationThatCannotBeStoredIsToldWithTheStoresFile)
{
    execute("rob_rezerw 2025.03.14");
    click("Nowa rezerwacja");
    fill("pole_godzina", "12:30");
    fill("pole_czas", "45");
    click("prc_1");
    {
        // The limit holds for the whole process, board and test alike, and ends with the block, so
        // the object must be alive while the button is clicked.
        const auto disk = full_disk();
        click("Zapisz");
        EXPECT_THAT(expect_message("Nie można zapisać").text.toStdString(), testing::HasSubstr("RODZINA.DBC"));
    }
    expect_window("Nowa rezerwacja");
    EXPECT_THAT(employees_of_reservations(), ElementsAre(1));
}

TEST_F(ReservationBoard, AMoveThatCannotBeStoredIsToldWithTheStoresFileAndTheBarStays)
{
    execute("rob_rezerw 2025.03.14");
    const int column = control("rez_1").x();
    right_click("rez_1");
    {
        const auto locked = read_only_root();
        click("prc_2");
        EXPECT_THAT(expect_message("Nie można zapisać").text.toStdString(), testing::HasSubstr("RODZINA.DBC"));
    }
    // A refused move leaves its window open, so it has to be closed before the board can be looked
    // at.
    press(Qt::Key_Escape);
    expect_window("REZERWACJE");
    EXPECT_EQ(control("rez_1").x(), column);
    EXPECT_THAT(employees_of_reservations(), ElementsAre(1));
}

TEST_F(ReservationBoard, WithoutAScheduledEmployeeNothingOpens)
{
    // Replaces the register under the open console. The board reads it when the line runs, so the
    // four employees of the set-up no longer count, and Cyryl's plan N leaves nobody to show.
    write_dbf(drive_c("wud/PRAC.DBF"), std::vector<SiblingStaff>{{.kod = 3, .nazwa = "Cyryl", .plan = "N"}});
    execute("rob_rezerw 2025.03.14");
    EXPECT_EQ(expect_message("Musisz wprowadzić do kartoteki chociaż jednego pracownika").title,
              "UWAGA - NIC Z TEGO !");
    expect_window("com_line");
}

} // namespace
} // namespace qal
