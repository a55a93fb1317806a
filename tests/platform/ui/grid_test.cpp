/*
 * Tests the grid over three sources: a plain list of rows, a pager that makes up a million
 * numbered rows on demand, and a query on a database table. User input goes through the WindowTest
 * driver, while changes made by the program are wrapped in run. ListWindow logs the grid's
 * callbacks, and Numbers counts the rows it hands out, so the tests can check both what was
 * reported and how much was fetched.
 */
#include "platform/store/database.h"
#include "platform/store/schema.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "support/ui/window_test.h"

#include <QScrollBar>
#include <QTemporaryDir>

namespace qal {
namespace {

using testing::ElementsAre;

struct Entry {
    QString name;
    Amount amount;
    qint64 recno = 0;
};

class ListWindow : public ui::Window {
public:
    ListWindow() : Window("list", "Lista")
    {
        grid->on_select([this](const Entry& entry) { log << "select " + entry.name; })
            ->on_pick([this](const Entry& entry) { log << "pick " + entry.name; })
            ->on_right_click([this](const Entry& entry) { ui::message(entry.name, "Prawy"); })
            ->on_typed("?/", [this] { log << "search"; })
            ->row_style([](const Entry& entry) { return entry.amount.is_negative() ? ui::colour::yellow : QColor(); });
        set_content(ui::column({grid, ui::text_field("pole", 5)}));
    }

    QStringList log;
    ui::Grid<Entry>* grid = ui::grid<Entry>(
        "grid",
        {ui::Column<Entry>("Nazwa", 120, &Entry::name).on_header([this] { log << "header"; }),
         ui::Column<Entry>("Kwota", 100, &Entry::amount).bold().editable(12, [](Entry& entry, const QString& typed) {
             // A text that is no number returns false and leaves the entry untouched, which keeps
             // the editor open. "7,5" is taken and shown as 7.50.
             const auto number = parse_number(typed, 2);
             if (number)
                 entry.amount = Amount(*number);
             return number.has_value();
         })});
};

/// Rows 1 to `size` that exist only when asked for.
struct Numbers {
    // The first function fetches the rows after the anchor and the second those before it. Without
    // an anchor they start from the two ends: 0 makes row 1 the first, and size + 1 makes row
    // `size` the first. Both hold `this`, so the object must outlive the grid's use of the pager.
    ui::Pager<Entry> pager()
    {
        return {[this](const Entry* anchor, int count) { return walk(anchor ? anchor->recno : 0, 1, count); },
                [this](const Entry* anchor, int count) { return walk(anchor ? anchor->recno : size + 1, -1, count); }};
    }

    std::vector<Entry> walk(qint64 from, int step, int count)
    {
        std::vector<Entry> rows;
        // The clamp serves an anchor beyond a list that has shrunk: with size 200 and anchor 302,
        // walking back starts at 201 - 1 = 200, and walking forward finds nothing. Removed numbers
        // are passed over without counting towards `count`.
        for (qint64 number = std::min(from, size + 1) + step; number >= 1 && number <= size && std::ssize(rows) < count;
             number += step)
            if (!removed.contains(number))
                rows.push_back({QString::number(number), {}, number});
        // Walking back collects the rows in falling order, but both directions must return them
        // rising.
        std::ranges::sort(rows, {}, &Entry::recno);
        fetched += std::ssize(rows);
        return rows;
    }

    qint64 size = 1'000'000;
    qint64 fetched = 0;
    std::set<qint64> removed;
};

class GridTest : public WindowTest {
protected:
    void show_list()
    {
        run([&] { grid.set_rows({{"Żuraw", Amount::whole(1200)}, {"Łoś", Amount::whole(-5)}, {"Jeż", {}}}); });
    }
    void show_numbers()
    {
        run([&] { grid.set_pager(numbers.pager()); });
    }
    qint64 current() { return grid.current().value().recno; }

    Numbers numbers;
    // `grid` is bound through `list`, so the window has to be declared first.
    ListWindow& list = open<ListWindow>();
    ui::Grid<Entry>& grid = *list.grid;
};

TEST_F(GridTest, TellsWhatTheUserDoesButNotWhatTheProgramDoes)
{
    show_list();
    EXPECT_THAT(grid_column("grid", "Kwota"), ElementsAre("1,200.00", "-5.00", "0.00"));
    EXPECT_EQ(row_style("grid", 1).background, ui::colour::yellow);
    EXPECT_TRUE(row_style("grid", 1, 1).bold);

    // The first row is already current, so Up reports nothing. Neither did set_rows, which made it
    // current.
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    // A click reports the row even though it is current already, hence the second "select Łoś" in
    // the log.
    click_row("grid", 1);
    double_click_row("grid", 2);
    click_header("grid", "Nazwa");
    type("?");
    // The right click selects its row as well as running its own handler, which gives the last log
    // entry.
    right_click_row("grid", 0);
    expect_message("Żuraw");

    EXPECT_THAT(list.log, ElementsAre("select Łoś", "pick Łoś", "select Łoś", "select Jeż", "pick Jeż", "header",
                                      "search", "select Żuraw"));
    screenshot("grid");
}

TEST_F(GridTest, AnEmptyGridHasNoRowToActOn)
{
    for (const auto key : {Qt::Key_Down, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Return, Qt::Key_F2})
        press(key);
    run([&] { grid.refresh(); });
    EXPECT_FALSE(grid.current());
    EXPECT_THAT(list.log, testing::IsEmpty());
}

TEST_F(GridTest, EditsACellUntilItsTextIsTaken)
{
    show_list();
    // Typing opens the editor. Enter cannot close it, because "x" is refused, and Escape drops the
    // text.
    type("x\n");
    EXPECT_EQ(focused(), "grid_editor");
    press(Qt::Key_Escape);
    EXPECT_EQ(grid.rows()[0].amount, Amount::whole(1200));

    type("7,5");
    // Down stores 7.50 and moves to the next row, so "3" lands in the second one. Clicking another
    // field stores it too.
    press(Qt::Key_Down);
    type("3");
    click("pole");
    EXPECT_THAT(grid_column("grid", "Kwota"), ElementsAre("7.50", "3.00", "0.00"));
    EXPECT_EQ(focused(), "pole");
}

TEST_F(GridTest, AShorterListKeepsThePlaceOrEndsOnItsLastRow)
{
    show_list();
    click_row("grid", 1);
    run([&] { grid.set_rows({{"a"}, {"b"}, {"c"}}, ui::Place::keep); });
    EXPECT_EQ(grid.current_index(), 1u);
    // Index 1 no longer exists in a list of one, so the last row becomes current.
    run([&] { grid.set_rows({{"a"}}, ui::Place::keep); });
    EXPECT_EQ(grid.current_index(), 0u);
}

TEST_F(GridTest, FetchesOnlyTheNeighbourhoodOfAMillionRows)
{
    show_numbers();
    // Jumps to the end and to the middle must fetch around their target, since reading through to
    // it would go far over the 600 rows allowed below.
    press(Qt::Key_End);
    EXPECT_EQ(current(), 1'000'000);
    run([&] { grid.go_to({.recno = 500'000}); });
    press(Qt::Key_Up);
    EXPECT_EQ(current(), 499'999);
    EXPECT_EQ(grid.texts_on_line(grid.current_line()).value(0), "499999");
    EXPECT_LT(numbers.fetched, 600);
}

TEST_F(GridTest, PagingMissesNoRowInEitherDirection)
{
    numbers.size = 1000;
    show_numbers();
    const int page = grid.verticalScrollBar()->pageStep();
    for (qint64 expected = 1; expected < 1000;) {
        press(Qt::Key_PageDown);
        // The expected row is moved on inside the assertion. With a page of 20 it would run 1, 21,
        // 41 and so on to 981, then stop at 1000 instead of 1001.
        ASSERT_EQ(current(), expected = std::min<qint64>(expected + page, 1000));
    }
    for (qint64 expected = 1000; expected > 1;) {
        press(Qt::Key_PageUp);
        ASSERT_EQ(current(), expected = std::max<qint64>(expected - page, 1));
    }
}

TEST_F(GridTest, ScrollingLeavesTheCurrentRowAndAKeyReturnsToIt)
{
    show_numbers();
    // Scrolling moves the view alone: the last row stands on the bottom line while row 1 stays
    // current. The next key counts from row 1 and brings the view back.
    run([&] { grid.verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum); });
    EXPECT_EQ(grid.texts_on_line(grid.verticalScrollBar()->pageStep() - 1).value(0), "1000000");
    EXPECT_EQ(current(), 1);
    press(Qt::Key_Down);
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(grid.current_line(), 1);
}

TEST_F(GridTest, RefreshKeepsTheLineAndPassesOverARowThatHasGone)
{
    show_numbers();
    // Rows are counted from 0 here, so this is number 301, the one removed below. Its successor
    // 302 must take over the same line.
    click_row("grid", 300);
    const int line = grid.current_line();
    numbers.removed = {301};
    run([&] { grid.refresh(); });
    EXPECT_EQ(current(), 302);
    EXPECT_EQ(grid.current_line(), line);

    // Now the current row 302 lies past the end, and the last remaining row takes its place.
    numbers.size = 200;
    run([&] { grid.refresh(); });
    EXPECT_EQ(current(), 200);
}

#define TOWN_FIELDS(FIELD) FIELD(name, C<20>)
QAL_ROW(Town, TOWN_FIELDS);
constexpr Table<Town> TOWNS{"TOWNS"};
constexpr Tag<Town> towns{TOWNS, "towns", {by<&Town::name>}};

class GridOverTable : public WindowTest {
protected:
    QTemporaryDir folder;
    // Declared after the folder so that it is destroyed first, before the folder and its files are
    // removed.
    Database database{folder.filePath("towns.db"), Database::Mode::create};
};

TEST_F(GridOverTable, StaysOnItsRecordThroughAnotherOrderACorrectionAndADeletion)
{
    create_table(database, TOWNS);
    create_index(database, towns);
    // The records get numbers 1 to 4 in this order. Sorted by name they read 2, 4, 1, 3, with the
    // two equal names in order of their numbers.
    for (const char* name : {"Opole", "Kalisz", "Radom", "Kalisz"})
        database.insert(TOWNS, {name});
    auto& grid = open<ui::Grid<Town>>("grid");
    run([&] { grid.set_columns({{"Nr", 40, &Town::recno}})->set_query(database.rows(towns)); });
    EXPECT_THAT(grid_column("grid", "Nr"), ElementsAre("2", "4", "1", "3"));
    click_row("grid", 1);

    run([&] { grid.set_query(database.rows(towns).backwards(), ui::Place::keep); });
    EXPECT_EQ(grid.current()->recno, 4);
    EXPECT_EQ(grid.current_line(), 2);

    database.update(TOWNS, {"Zamość", 4});
    run([&] { grid.refresh(); });
    EXPECT_EQ(grid.current()->name, "Zamość");
    EXPECT_EQ(grid.current_line(), 0);

    // Radom came right after the deleted record in this order, so it becomes current.
    database.remove(TOWNS, 4);
    run([&] { grid.refresh(); });
    EXPECT_EQ(grid.current()->name, "Radom");
    EXPECT_FALSE(Database::any_open());
}

} // namespace
} // namespace qal
