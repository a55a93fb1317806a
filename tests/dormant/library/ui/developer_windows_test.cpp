/*
 * Drives the forms that console commands open: the month colours, the identifier prompt, two small
 * test forms, the about box and the folder prompt. A colour travels from a spinner to KOLORY.MEM
 * in the year's folder and from there to the journal's rows. The prompts hand their outcome back
 * as a line in the console's history. Leaving the console leads to sys_menu with the book closed,
 * so a test that goes on to the journal has to choose the year and log in again.
 */
#include "dormant/ui/dormant_console.h"
#include "ledger/journal.h"
#include "platform/files/files.h"
#include "platform/files/xls.h"
#include "shell/settings/colours.h"
#include "shell/tables/journal.h"
#include "support/unwritable.h"

namespace qal {
namespace {

using testing::ElementsAre;

class DeveloperWindows : public DormantConsole {
protected:
    /// The colour of a January line of the journal, coloured by the month.
    QColor january_row()
    {
        click("Dziennik zapisów");
        click_header("grid_zapisy", "Data zapisu");
        // Row 0 is the January line only while the test posts no other entry.
        return row_style("grid_zapisy", 0).background;
    }

    // Writes one line straight into the table, bypassing the entry forms, so the key, account and
    // side must all be filled in here. Call it before the journal is opened.
    void post_in_january()
    {
        Zapis line{.data = "2025.01.10"_date, .symbol = "FZ", .kwota = 100_zl};
        JournalKey{2025, 1, 1, 1}.place(line, 1);
        line.konto = Account("401-0000-000000");
        line.strona = side_text(Side::wn);
        book().insert(ZAPISY, line);
    }

    /// The month's colour as its file keeps it.
    QColor stored(int month) { return QColor(load_settings<MonthColours>(year_path()).kol[size_t(month - 1)]); }
};

TEST_F(DeveloperWindows, JanuarysRedChangedInTheTestFormColoursTheJournalNowAndInLaterRuns)
{
    post_in_january();
    open_console();
    execute("test");
    expect_window("test");
    // Each month owns three spinners in the order red, green, blue. January has 1 to 3, and May's
    // green is 4 * 3 + 2 = 14.
    EXPECT_EQ(text("Spinner1"), "29");
    EXPECT_EQ(text("Spinner14"), "115"); // May's green
    screenshot("test");
    fill("Spinner1", "200");
    EXPECT_EQ(colour("bt_01"), QColor(200, 215, 254));
    EXPECT_EQ(colour("bt_02"), QColor(19, 154, 186));
    // The file is already up to date while the window is still open; no confirming button is
    // needed.
    EXPECT_EQ(stored(1), QColor(200, 215, 254));
    EXPECT_EQ(read_settings_values(year_path("KOLORY.MEM"))->size(), 37);
    EXPECT_EQ(text("o_WN_12"), "0");
    close_window();
    click("Koniec");
    expect_window("sys_menu");

    choose_year();
    log_in();
    EXPECT_EQ(january_row(), QColor(200, 215, 254));
    // The first reading could come from memory. Starting the program again proves that the colour
    // is also read back from the file.
    start();
    choose_year();
    log_in();
    EXPECT_EQ(january_row(), QColor(200, 215, 254));
}

TEST_F(DeveloperWindows, DefaultsComeBackAtTheNextOpeningAndAFailedSaveKeepsTheColour)
{
    open_console();
    execute("test");
    fill("Spinner3", "7");
    click("domyślne");
    expect_message_titled("GOTOWE");
    // Restoring the defaults removes the file instead of writing default values into it, and the
    // open form goes on showing the changed blue of 7.
    EXPECT_FALSE(file_exists(year_path("KOLORY.MEM")));
    EXPECT_EQ(colour("bt_01"), QColor(29, 215, 7));

    // A further change creates the file again from what the form shows, so red 29 and green 215
    // are stored with the new blue.
    fill("Spinner3", "9");
    EXPECT_EQ(stored(1), QColor(29, 215, 9));
    {
        // The folder refuses writing only while this object lives, so the closing brace is what
        // makes it writable again.
        const auto no_writing = read_only(year_path());
        fill("Spinner4", "1");
        EXPECT_THAT(expect_message("KOLORY.MEM").text, HasText(year_path()));
    }
    // Spinner4 is February's red. After the failed save the spinner, the file and the button all
    // stand at the old 19, so the form never shows a colour that was not kept.
    EXPECT_EQ(text("Spinner4"), "19");
    EXPECT_EQ(stored(2), QColor(19, 154, 186));
    EXPECT_EQ(colour("bt_02"), QColor(19, 154, 186));
}

TEST_F(DeveloperWindows, TheHiddenRightClickOpensTheConsoleForItsUserAloneAndThenClosesTheBook)
{
    open_console();
    execute("test");
    GeneralSettings general = load_settings<GeneralSettings>(year_path());
    const QString console_user = general.std_kons_id;
    // With another identifier in the settings the right click must do nothing visible, so the test
    // window stays in front. The real identifier is put back for the second try.
    context().settings.general.std_kons_id = "QXWZ";
    right_click("domyślne");
    expect_window("test");
    context().settings.general.std_kons_id = console_user;
    right_click("domyślne");
    type("TUP REL\n\n");
    expect_window("com_line");
    click("Koniec");
    expect_window("sys_menu");
    // Leaving the console opened this way also takes down the form beneath it and the main window,
    // and closes the book.
    EXPECT_FALSE(is_open("test"));
    EXPECT_FALSE(is_open("main_qal"));
    EXPECT_FALSE(context().open_book);
}

TEST_F(DeveloperWindows, TheIdentifierPromptComparesOnEnterAndLeavesTheOutcomeOnAWayOut)
{
    // The stored identifier has mixed case while the cases type it in lower case, so a match shows
    // that case is ignored.
    install([](Installation& installation) { installation.line_haslo = "AbC1"; });
    open_console();
    // Three outcomes are told apart: a match sets X, a wrong identifier left with Tab sets an
    // empty text, and cancelling or Escape leaves the variable alone even when the typed text
    // would have matched.
    const struct {
        const char* typed;
        std::function<void(DeveloperWindows&)> leave;
        const char* outcome;
    } cases[]{
        {"abc1", [](DeveloperWindows& t) { t.press(Qt::Key_Return); }, "is_ok = \"X\""},
        {"abc1", [](DeveloperWindows& t) { t.click("Zatwierdź"); }, "is_ok = \"X\""},
        {"ab", [](DeveloperWindows& t) { t.press(Qt::Key_Tab); }, "is_ok = \"\""},
        {"abc1", [](DeveloperWindows& t) { t.click("Rezygnacja"); }, "is_ok bez zmian"},
        {"abc1", [](DeveloperWindows& t) { t.press(Qt::Key_Escape); }, "is_ok bez zmian"},
    };
    for (const auto& [typed, leave, outcome] : cases) {
        fill("pole_line", "has_og");
        click("Wykonaj");
        expect_window("has_og");
        fill("pole_ident", typed);
        // The field shows one asterisk for each typed character, so its text never equals what was
        // typed.
        EXPECT_EQ(text("pole_ident"), QString(QString(typed).size(), u'*'));
        if (QString(typed) == "ab")
            screenshot("has_og");
        leave(*this);
        expect_window("com_line");
        // The history grows with every round, so only its last line belongs to this case.
        EXPECT_EQ(text("line_old").section('\n', -1), outcome) << typed;
    }
}

TEST_F(DeveloperWindows, TheSmallFormsOpenAndTheWorkbookTestShowsItsRows)
{
    DataTable sheet;
    sheet.fields = {{"poz", FieldType::number, 5, 0}, {"naz", FieldType::text, 20, 0}, {"jm", FieldType::text, 10, 0}};
    sheet.rows.push_back({Number{7, 0}, QString("Śruba M6"), QString("szt")});
    make_folder(drive_c("import"));
    write_xls(drive_c("import/test3.xls"), sheet);
    open_console();
    execute("test_form_okno");
    expect_window("test_form");
    screenshot("test_form");
    close_window();
    expect_window("com_line");

    execute("test1");
    expect_window("test1");
    // The sheet has one data row, and the grid counts the heading line too, which makes two. The
    // screw is therefore row 1, not row 0.
    EXPECT_EQ(grid_rows("Grid1").size(), 2);
    click_row("Grid1", 1);
    EXPECT_EQ(text("Edit1"), "Śruba M6");
    EXPECT_EQ(text("Text1"), "7");
    screenshot("test1");
    close_window();

    // A file that is not a workbook is reported, but the window still opens with an empty grid.
    replace_file(drive_c("import/test3.xls"), "to nie arkusz");
    fill("pole_line", "test1");
    click("Wykonaj");
    expect_message("Plik XLS ma błędny format");
    expect_window("test1");
    EXPECT_EQ(grid_rows("Grid1").size(), 0);
    close_window();
    // A missing file does not keep the window from opening either.
    remove_file(drive_c("import/test3.xls"));
    execute("test1");
    expect_window("test1");
}

TEST_F(DeveloperWindows, TheSpareAboutBoxAndFolderPrompt)
{
    open_console();
    fill("pole_line", "info");
    click("Wykonaj");
    expect_window("info");
    EXPECT_EQ(text("Label6"), "Orvane-QAL");
    EXPECT_EQ(text("Label9"), "SYSTEM FINANSOWO-KSIĘGOWY");
    screenshot("info");
    click("Wciśnij mnie...");

    execute("get_sys_dir_klasa");
    expect_window("get_sys_dir");
    screenshot("get_sys_dir_klasa");
    fill("Text1", "/nie/ma/takiego");
    click("Przeglądaj...");
    cancel_dialog();
    // Cancelling the folder dialog empties the field, including a path typed before, and accepting
    // the empty field stores an empty folder.
    EXPECT_EQ(text("Text1"), "");
    click("Gotowe");
    EXPECT_EQ(answer(), "sys_dir = \"\"");
    EXPECT_EQ(context().root.sys_dir, "");
    // A folder typed as the bookkeeper knows it is the real one for whoever opens it.
    execute("get_sys_dir_klasa");
    fill("Text1", "c:\\nie\\ma\\takiego");
    click("Gotowe");
    // The typed c: path is translated to the folder that stands for that drive. The folder does
    // not have to exist.
    const QString real = drive_c("nie/ma/takiego");
    EXPECT_EQ(answer(), "sys_dir = \"" + real + '"');
    // The prompt changes the working folder only; the open book keeps its own.
    EXPECT_EQ(context().folder(), year_path());
    execute("get_sys_dir_klasa");
    press(Qt::Key_Escape);
    EXPECT_EQ(answer(), "sys_dir bez zmian");

    // The program's later steps take the working folder that the prompt set.
    click("Koniec");
    menu({"Narzędzia pomocnicze", "Kody dostępu"});
    expect_message_titled("Folder roboczy: " + real);
}

} // namespace
} // namespace qal
