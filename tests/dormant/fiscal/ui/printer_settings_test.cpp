/*
 * Tests the list that assigns printers to printouts, through its settings window, through ask_druk
 * and through read_printer_list directly. The list is a windows-1250 text file with a system code,
 * a slot number and a printer name per line, separated by tabs. A slot without a printer shows a
 * ticked box and makes a printout ask first. A line that cannot be understood refuses the whole
 * list, for the window and for printouts alike.
 */
#include "dormant/fiscal/printer_list.h"
#include "dormant/ui/dormant_console.h"
#include "platform/files/files.h"
#include "platform/values/code_page.h"
#include "shell/tables/users.h"

#include <QDir>

namespace qal {
namespace {

class PrinterSettingsWindow : public DormantConsole {
protected:
    QString list() const { return drive_c("orvane/lista_drukarek.csv"); }
    // Control names end in a two-digit number, such as ch_01 or ch_21.
    static QString slot(int number) { return QString::number(number).rightJustified(2, u'0'); }
};

TEST_F(PrinterSettingsWindow, WithoutAListEverySlotAsksBeforePrinting)
{
    open_console();
    execute("ustaw_druk");
    expect_window("ustaw_druk");
    for (int number = 1; number <= 25; ++number) {
        EXPECT_TRUE(is_checked("ch_" + slot(number))) << number;
        EXPECT_FALSE(is_enabled("bt_" + slot(number))) << number;
    }
    screenshot("dormant/ustaw_druk");
    press(Qt::Key_Escape);
    EXPECT_FALSE(file_exists(list()));
}

TEST_F(PrinterSettingsWindow, OpensWhatTheListSaysAndSavesExactlyTheTwentyFiveSlots)
{
    make_folder(drive_c("orvane"));
    // Slot HOB 1 appears twice and the window shows the later line, whose name has no quotation
    // marks. ROQ 5 and ABC 1 belong to no slot in the window and vanish on saving. JOX 4 has an
    // empty name, which counts as no printer.
    replace_file(list(), encode(u"\"HOB\"\t1\t\"Biuro\"\r\nHOB\t1\tKsięgowość\r\n\"ROQ\"\t5\t\"Kasa\"\r\n"
                                u"\"ABC\"\t1\t\"Inna\"\r\n\"JOX\"\t4\t\"\"\r\n",
                                CodePage::windows_1250));
    open_console();
    execute("ustaw_druk");
    EXPECT_FALSE(is_checked("ch_01"));
    EXPECT_EQ(text("pole_01"), "Księgowość");
    EXPECT_TRUE(is_enabled("bt_01"));
    // Box 21 is JOX 4, the slot just before the four ROQ slots that end the list.
    EXPECT_TRUE(is_checked("ch_21"));

    // A printer dropped by ticking the box again, and a slot cleared without a printer, both save empty.
    click("ch_01");
    EXPECT_FALSE(is_enabled("bt_01"));
    // Unticking the box enables the button that opens the printer selection; cancelling there
    // leaves the name empty.
    click("ch_02");
    click("bt_02");
    expect_window("wybor_drukarki");
    screenshot("dormant/wybor_drukarki");
    click("Rezygnacja");
    EXPECT_EQ(text("pole_02"), "");
    click("ch_03");
    click("bt_zap2");
    EXPECT_FALSE(is_open("ustaw_druk"));

    const QStringList lines = decode(read_file(list()), CodePage::windows_1250).split("\r\n", Qt::SkipEmptyParts);
    // The file is rewritten from the 25 slots, so foreign and duplicate lines are gone and slots
    // without a printer are still listed.
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], "\"HOB\"\t1\t\"\"");
    EXPECT_EQ(lines[6], "\"HOB\"\t7\t\"\"");
    EXPECT_EQ(lines[7], "\"MUV\"\t1\t\"\"");
    EXPECT_EQ(lines[24], "\"ROQ\"\t4\t\"\"");
    execute("ustaw_druk");
    EXPECT_TRUE(is_checked("ch_02"));
    click("Rezygnacja");
}

TEST_F(PrinterSettingsWindow, PrintoutsAskTheUsersListFirst)
{
    make_folder(drive_c("orvane"));
    // HOB 7 appears twice, and ask_druk takes the first line, "Etykiety", whereas the settings
    // window shows the last.
    replace_file(list(), "\"HOB\"\t7\t\"Etykiety\"\r\n\"HOB\"\t7\t\"Druga\"\r\n\"HOB\"\t1\t\"Biuro\"\r\n");
    make_folder(drive_c("moje"));
    replace_file(drive_c("moje/lista_drukarek.csv"), "HOB\t7\tMoja\r\n");
    book().set(book().rows(kody).key(login), &Kod::folder_prt, "c:\\moje");
    open_console();
    EXPECT_EQ(run("ask_druk HOB 7 .T."), "Moja");
    // The user's own list replaces the shared one entirely: HOB 1 has a printer in the shared
    // list, yet the answer is to ask.
    EXPECT_EQ(run("ask_druk HOB 1 .T."), "(wybór drukarki przed wydrukiem)");

    book().set(book().rows(kody).key(login), &Kod::folder_prt, "");
    click("Koniec");
    open_console();
    EXPECT_EQ(run("ask_druk HOB 7 .T."), "Etykiety");
    // Without .T. the answer is a clause ready to be added to a print command, not the bare name.
    EXPECT_EQ(run("ask_druk HOB 7"), " NAME \"Etykiety\"");
    EXPECT_EQ(run("ask_druk HOB 6 .T."), "(wybór drukarki przed wydrukiem)");
}

TEST_F(PrinterSettingsWindow, ALineWithoutACodeAndASlotNumberRefusesTheListAtItsLine)
{
    make_folder(drive_c("orvane"));
    const QByteArray first = "\"HOB\"\t1\t\"Biuro\"\r\n";
    // Empty lines and those of other systems pass; one that names no slot could be any printer's.
    const struct {
        QByteArray line;
        bool refused;
    } cases[] = {
        {"", false},
        {"  \t ", false},
        {"\"ABC\"\t9\t\"Inna\"", false},
        {"\"HOB\"\t2", false},
        {"\"HOB\" 2 \"Biuro\"", true},
        {"\"HOB\"\tdwa\t\"Biuro\"", true},
        {"\"HOB\"\t\t\"Biuro\"", true},
    };
    for (const auto& [line, refused] : cases) {
        replace_file(list(), first + line + "\r\n" + first);
        const auto choices = read_printer_list(list());
        ASSERT_EQ(!choices, refused) << line.constData();
        if (refused)
            EXPECT_EQ(choices.refusal().text(),
                      "Błąd w wierszu 2: oczekiwano kodu systemu i numeru wydruku rozdzielonych tabulatorem.\n" +
                          list());
        else
            EXPECT_EQ((*choices)[0], "Biuro") << line.constData();
    }

    // Neither the settings nor a printout take a list that they cannot read, and the list stays as it was.
    open_console();
    execute("ustaw_druk");
    expect_message("Błąd w wierszu 2");
    EXPECT_FALSE(is_open("ustaw_druk"));
    EXPECT_THAT(run("ask_druk HOB 1 .T."), HasText("Błąd w wierszu 2"));
    // The loop's last case, HOB with an empty slot number, is still in the file, and the refused
    // attempts must not have rewritten it.
    EXPECT_EQ(read_file(list()), first + cases[6].line + "\r\n" + first);
}

TEST_F(PrinterSettingsWindow, AListThatCannotBeWrittenIsNamedAndAFolderThatCannotBeMadeStopsTheDialog)
{
    // A folder at the list's path lets the window open but makes saving fail. The window stays
    // open after the message, so it is closed by hand.
    make_folder(list());
    open_console();
    execute("ustaw_druk");
    click("bt_zap1");
    expect_message("lista_drukarek.csv");
    click("Rezygnacja");

    QDir(list()).removeRecursively();
    QDir(drive_c("orvane")).removeRecursively();
    // A plain file named orvane keeps the folder from being created, so the dialog stops before it
    // opens.
    replace_file(drive_c("orvane"), "plik");
    execute("ustaw_druk");
    expect_message("Opcja wymaga utworzenia foldera c:\\orvane, w którym zostaną zapisane ustawienia drukarek...");
    EXPECT_FALSE(is_open("ustaw_druk"));
}

} // namespace
} // namespace qal
