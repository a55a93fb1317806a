/*
 * Plays both games' windows, first alone with a clock fixed by the test, then from the menu and
 * the options page of the whole program. Dates are typed into the fields and the result is read
 * from the shapes of the drawings and from the labels. A date that the rules refuse must leave the
 * previous picture or label standing.
 */
#include "crm/games/ui/games.h"

#include "platform/ui/drawing.h"
#include "platform/values/clock.h"
#include "support/ui/program_test.h"
#include "support/ui/window_test.h"
#include "support/values.h"

namespace qal {
namespace {

using Games = WindowTest;

/// The height of each day's dots of one cycle above the axis, read from the chart: the axis is 160 below its top.
std::vector<int> dots(const ui::Drawing& chart, const QColor& colour)
{
    std::vector<int> heights;
    // Colour tells the cycles apart, and shapes come in the order of the days, so index 19 is the
    // 20th day. A dot whose top is at 10 has height 150; one at 160 lies on the axis.
    for (const ui::Shape& shape : chart.shapes())
        if (shape.form == ui::Shape::Form::ellipse && shape.fill == colour)
            heights.push_back(160 - shape.area.top());
    return heights;
}

TEST_F(Games, BiorhythmsFollowTheTypedDates)
{
    const Clock clock("2026.05.04 12:00:00"_time);
    run([&] { game1(clock); });
    expect_window("games1");
    EXPECT_EQ(title(), "Biorytmy");
    EXPECT_EQ(text("pole_data"), "2026.05.04");
    // The chart is held by reference while the fields are filled, so each later call of dots reads
    // the redrawn shapes.
    const auto& chart = find<ui::Drawing>("baza");
    // The 20th of the 50 days drawn is the day itself, on the axis for a birth on that day.
    EXPECT_EQ(dots(chart, ui::colour::blue).size(), 50u);
    EXPECT_EQ(dots(chart, ui::colour::blue)[19], 0);
    screenshot("games1_2026_05_04");

    // This field is the birth. Moving it to 27 April puts the day drawn, still 4 May, 7 days after
    // it.
    fill("pole_data", "2026.04.27");
    EXPECT_EQ(dots(chart, ui::colour::blue)[19], 150) << "7 days after the birth the psychic cycle is at its top";
    fill("pole_dzien", "2026.05.11");
    EXPECT_EQ(dots(chart, ui::colour::blue)[19], 0) << "14 days after it, back on the axis";
    screenshot("games1_2026_05_11");

    // A copy of the heights, taken while both dates are valid, to compare with the chart after two
    // refused entries.
    const std::vector<int> before = dots(chart, ui::colour::green);
    fill("pole_dzien", "2026.04.01"); // before the birth
    // Today is the clock's 4 May, not the computer's date, so 1 June counts as the future.
    fill("pole_data", "2026.06.01");  // after today
    EXPECT_EQ(dots(chart, ui::colour::green), before);
    click("Powrót do pracy");
    EXPECT_FALSE(is_open("games1"));
}

TEST_F(Games, AffinityComparesTodaysPhases)
{
    // The percentages are the same on both days because the births offered first lie at fixed
    // distances from today, 10 and 20 days back.
    for (const char* day : {"2026.05.04 12:00:00", "2026.12.24 08:00:00"}) {
        const Clock clock(DateTime::parse(QString(day)));
        run([&] { game2(clock); });
        expect_window("games2");
        EXPECT_EQ(title(), "Powinowactwa");
        EXPECT_EQ(text("lab_fiz"), "Cykl fizyczny -  13 %");
        EXPECT_EQ(text("lab_psy"), "Cykl psychiczny -  29 %");
        EXPECT_EQ(text("lab_int"), "Cykl intelektualny -  39 %");
        // The bar is the last shape drawn, and its width is what affinity_bar gives for 39 %.
        EXPECT_EQ(find<ui::Drawing>("sh_int").shapes().back().area.width(), 369);
        screenshot(QString("games2_") + QString(day).left(10).replace('.', '_'));
        // Closes the window before the loop's clock goes out of scope, as the running game refers
        // to it.
        press(Qt::Key_Escape);
    }

    const Clock clock("2026.05.04 12:00:00"_time);
    run([&] { game2(clock); });
    fill("pole_data1", "2026.03.01");
    // Equal births have equal phases in each cycle, so the label must read 100.
    fill("pole_data2", "2026.03.01");
    EXPECT_EQ(text("lab_psy"), "Cykl psychiczny - 100 %");
    fill("pole_data2", "2026.06.01");
    // Had 1 June been taken, the two births would be 92 days apart and the label would differ.
    EXPECT_EQ(text("lab_psy"), "Cykl psychiczny - 100 %") << "a birth after today changes nothing";
    click("Powrót do pracy");
}

using GamesOfTheStartUpMenu = ProgramTest;

TEST_F(GamesOfTheStartUpMenu, OpenFromItsToolsPad)
{
    start();
    menu({"Narzędzia pomocnicze", "Weryfikacja struktury programu", "Rozrywka", "Biorytmy"});
    expect_window("games1");
    EXPECT_EQ(text("pole_dzien"), "2025.03.14") << "the program's clock";
    click("Powrót do pracy");
    menu({"Narzędzia pomocnicze", "Weryfikacja struktury programu", "Rozrywka", "Powinowactwa"});
    expect_window("games2");
    // Ten days before the program's clock, 2025.03.14.
    EXPECT_EQ(text("pole_data1"), "2025.03.04");
    press(Qt::Key_Escape);
}

TEST_F(GamesOfTheStartUpMenu, OpenFromTheOptionsPageToo)
{
    open_main_window();
    click("Opcje dodatkowe");
    click("Biorytmy");
    expect_window("games1");
    EXPECT_EQ(text("pole_dzien"), "2025.03.14");
    click("Powrót do pracy");
    click("Powinowactwa");
    expect_window("games2");
    // Twenty days before the clock: 14 days back is 28 February, and six more give the 22nd.
    EXPECT_EQ(text("pole_data2"), "2025.02.22");
    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("games2"));
}

} // namespace
} // namespace qal
