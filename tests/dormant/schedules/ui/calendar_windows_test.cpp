/*
 * Drives the calendar window from the console and compares what its day cells show with what the
 * book stores. A click on a day's button changes the kind of day, and a click on its label opens
 * the hours window, whose OK writes the hours to the book. Colours and labels are checked next to
 * the stored row, because a change that the book did not take must not appear on screen. Two tests
 * make the write fail, once through another process and once through a full disk, and then repeat
 * it successfully.
 */
#include "dormant/ui/dormant_console.h"
#include "shell/tables/calendar.h"
#include "support/outside.h"
#include "support/unwritable.h"

namespace qal {
namespace {

class CalendarWindows : public DormantConsole {
protected:
    void open_calendar(const QString& month = "2026 5")
    {
        fill("pole_line", "def_kale " + month);
        click("Wykonaj");
        expect_window("kalendarz");
    }

    void type_hours(int day, const QString& from, const QString& to)
    {
        click(QString("Label%1").arg(day));
        expect_window("get_godz");
        fill("pole_od", from);
        fill("pole_do", to);
        click("OK");
    }

    // The month must already have a row in the book, as the first match is dereferenced unchecked.
    FreeDay stored(int year, int month) { return *book().rows(free_day).key(year, month).first(); }
};

TEST_F(CalendarWindows, ADayOffAndTheHoursOfTheFirstWeekAreStoredAndShownAgain)
{
    open_console();
    open_calendar();
    EXPECT_EQ(title(), "Orvane-QAL v.1.71z  Definiowanie kalendarza");
    EXPECT_EQ(text("Label4"), "poniedziałek\n      -     ");
    EXPECT_EQ(colour("Shape3"), QColor(255, 0, 0)); // a Sunday and Constitution Day
    click("Command5");
    // White marks a day off, red a holiday and grey a working day.
    EXPECT_EQ(colour("Shape5"), QColor(255, 255, 255));
    click("Label4");
    expect_window("get_godz");
    EXPECT_EQ(text("lab_data"), "2026.05.04 - poniedziałek");
    screenshot("get_godz");
    fill("pole_od", "08:00");
    fill("pole_do", "16:00");
    click("OK");
    screenshot("kalendarz");
    click("Gotowe");

    // The window is opened again so that the cells show what was read back from the book.
    open_calendar();
    EXPECT_EQ(colour("Shape5"), QColor(255, 255, 255));
    // Hours given to the 4th, a day of the first week, spread to the other Mondays of the month.
    // Tuesday the 5th gets none.
    for (const int day : {4, 11, 18, 25})
        EXPECT_EQ(text(QString("Label%1").arg(day)), "poniedziałek\n 08:00-16:00") << day;
    EXPECT_EQ(text("Label5"), "wtorek\n      -     ");
    click("Gotowe");
    EXPECT_EQ(stored(2026, 5).d_05, DayKind::day_off);
    EXPECT_EQ(stored(2026, 5).do_25, "16:00");
}

TEST_F(CalendarWindows, HoursAreStoredAsTypedAndTheDayButtonsArePlain)
{
    open_console();
    open_calendar();
    const QFont font = control("Command8").font();
    EXPECT_FALSE(font.bold());
    EXPECT_EQ(font.pointSize(), 12);
    type_hours(8, " 8:00", "16:3");
    // The label pads the short "16:3" with a blank to five characters, while the book keeps it as
    // typed.
    EXPECT_EQ(text("Label8"), "piątek\n  8:00-16:3 ");
    EXPECT_EQ(stored(2026, 5).od_08, " 8:00");
    EXPECT_EQ(stored(2026, 5).do_08, "16:3");
    // The 8th lies outside the first week, so its hours do not spread to the following Friday.
    EXPECT_EQ(stored(2026, 5).od_15, "");
}

TEST_F(CalendarWindows, TheSpinnersKeepTheirRangeAndShortMonthsHideTheirLastCells)
{
    open_console();
    open_calendar("2099 2");
    EXPECT_FALSE(is_visible("Command29"));
    EXPECT_TRUE(is_visible("Command28"));
    // A day that the month lacks is stored as "*".
    EXPECT_EQ(stored(2099, 2).d_29.text(), "*");
    focus("Spinner1");
    press(Qt::Key_Up);
    EXPECT_EQ(text("Spinner1"), "2099");
    // 13 is out of range and becomes 12 once Tab leaves the field, which moves the window to
    // December.
    fill("Spinner2", "13");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("Spinner2"), "12");
    EXPECT_TRUE(is_visible("Command31"));
    EXPECT_EQ(text("Label25"), "piątek\n      -     ");
    EXPECT_EQ(colour("Shape25"), QColor(255, 0, 0));
    click("Command25");
    // One click turns the holiday into a working day. Two more lead through day off back to
    // holiday, so the kinds go round in a circle of three.
    EXPECT_EQ(stored(2099, 12).d_25, DayKind::working);
    EXPECT_EQ(colour("Shape25"), QColor(192, 192, 192));
    click("Command25");
    click("Command25");
    EXPECT_EQ(stored(2099, 12).d_25, DayKind::holiday);
    focus("Command6");
    // F2 opens the hours for the day whose button has the focus, as a click on its label does.
    press(Qt::Key_F2);
    expect_window("get_godz");
    press(Qt::Key_Escape);
    expect_window("kalendarz");
}

TEST_F(CalendarWindows, HoursThatTheBookDidNotTakeAreNotShown)
{
    open_console();
    open_calendar();
    type_hours(12, "08:00", "16:00");
    {
        // The other process keeps a write transaction open on the same book during this block, so
        // the hours typed here are not stored and the label has to keep the earlier ones.
        OtherProcess other([this](const auto& stand_still) {
            Book copy(year_path());
            const Transaction holding = copy.write();
            stand_still();
        });
        type_hours(12, "10:00", "12:00");
        EXPECT_EQ(text("Label12"), "wtorek\n 08:00-16:00");
    }
    click("Label12");
    click("Rezygnacja");
    EXPECT_EQ(text("Label12"), "wtorek\n 08:00-16:00");
    // With the other process gone, the same steps store the hours.
    type_hours(12, "09:00", "17:00");
    EXPECT_EQ(stored(2026, 5).od_12, "09:00");
}

TEST_F(CalendarWindows, AChangeThatTheDiskDoesNotTakeIsReportedWithTheBooksName)
{
    open_console();
    open_calendar();
    {
        const auto full = disk_of(0);
        click("Command5");
        EXPECT_THAT(expect_message("QAL.DBC").text, HasText(year_path()));
    }
    // Still grey: the colour must not change before the book has taken the day. The same click
    // works once the disk limit is lifted.
    EXPECT_EQ(colour("Shape5"), QColor(192, 192, 192));
    EXPECT_EQ(stored(2026, 5).d_05, DayKind::working);
    click("Command5");
    EXPECT_EQ(stored(2026, 5).d_05, DayKind::day_off);
}

} // namespace
} // namespace qal
