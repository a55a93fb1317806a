/*
 * Follows the help window through the whole program: opened from a modal form, from a page of the
 * main window, from a dialog and by a direct call. There is one such window, and a later request
 * fills it with the new topic. It has to stay usable beside modal windows, so the tests switch
 * between windows with activate before they type or press keys.
 */
#include "crm/help/help_topics.h"
#include "shell/installation.h"
#include "support/ui/program_test.h"
#include "vat/registers.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace qal {
namespace {

class HelpWindow : public ProgramTest {
protected:
    /// The help windows on the screen.
    static int help_windows()
    {
        int shown = 0;
        // Counts by object name among the top-level widgets. A window that is merely hidden is not
        // counted, so closing the help brings the number down even if the object lives on.
        for (const QWidget* window : QApplication::topLevelWidgets())
            shown += window->objectName() == u"tev_help" && window->isVisible();
        return shown;
    }

    /// Opens the sales register's entry form, which is modal.
    void open_entry_form()
    {
        // The register must exist before the page is opened and its row is looked up in the grid.
        ASSERT_TRUE(create_register(book(), {1, RegisterKind::sales, "Sprzedaż"}));
        open_main_window();
        click("Rejestry VAT");
        click_row("grid_rej", row_with("grid_rej", "1"));
        click("nowy zapis");
        expect_window("new_rej");
    }

    QScrollBar& scroll_bar() { return *find<QPlainTextEdit>("pole_info").verticalScrollBar(); }
};

TEST_F(HelpWindow, TakesInputBesideTheModalFormThatOpenedItAndOutlivesIt)
{
    open_entry_form();
    click("bt_help");
    expect_window("tev_help");
    EXPECT_EQ(title(), "Informacje pomocnicze");
    EXPECT_EQ(text("lab_opis"), "Stawki VAT");
    EXPECT_EQ(text("pole_info"), find_help_topic("JOX1")->text());
    screenshot("tev_help");

    // Typed lines make the text longer than the box; the box then scrolls by keys.
    focus("pole_info");
    // Sixty line breaks overflow the box; without them the scroll bar might have no range and the
    // check after Ctrl+End would prove nothing.
    type(QString(60, u'\n'));
    press(Qt::CTRL | Qt::Key_Home);
    EXPECT_EQ(scroll_bar().value(), 0);
    press(Qt::CTRL | Qt::Key_End);
    EXPECT_GT(scroll_bar().value(), 0);

    // The form works on, and so does the help above a dialog that the form opens after it.
    activate("new_rej");
    fill("pole_dokument", "FV 1");
    // The right click opens another dialog, vat_stw, while the help is already on the screen. The
    // help must still take keys after that.
    right_click("bt_help");
    expect_window("vat_stw");
    activate("tev_help");
    press(Qt::CTRL | Qt::Key_Home);
    EXPECT_EQ(scroll_bar().value(), 0);
    activate("vat_stw");
    press(Qt::Key_Escape);
    activate("new_rej");
    press(Qt::Key_Escape);
    // The form that asked for the help is gone, yet the help can still be activated and closed by
    // its own Esc.
    EXPECT_FALSE(is_open("new_rej"));

    activate("tev_help");
    press(Qt::Key_Escape);
    EXPECT_EQ(help_windows(), 0);
}

TEST_F(HelpWindow, IsOneWindowShowingTheTopicLastAskedFor)
{
    open_main_window();
    click("Analizy, raporty, rozliczenia");
    click("Należności, zobowiązania");
    click("Command104");
    EXPECT_EQ(text("lab_opis"), "Parowanie zapisów - rozliczenia");
    focus("pole_info");
    // The text can be edited, but the change is not kept: asking for the topic again puts the
    // built-in text back.
    type("zmiana");
    activate("main_qal");
    click("Command104");
    EXPECT_EQ(help_windows(), 1);
    EXPECT_EQ(text("pole_info"), find_help_topic("ROZLICZ")->text());
    click("Koniec");
    EXPECT_EQ(help_windows(), 0);
}

TEST_F(HelpWindow, TheUsersDialogAsksForTheUsersTopic)
{
    start();
    menu({"Narzędzia pomocnicze", "Kody dostępu"});
    // The line break confirms the password, after which the users' dialog with its help button
    // appears.
    type(Installation().line_haslo + '\n');
    click("bt_help");
    expect_window("tev_help");
    EXPECT_EQ(text("lab_opis"), "Definiowanie indentyfikatorów i uprawnień");
    screenshot("tev_help_hasla");
}

TEST_F(HelpWindow, AnUnknownCodeShowsThatThereIsNoText)
{
    start();
    for (const char* code : {"hasla", "HASLA ", ""}) {
        // Calls the help directly, since the buttons pass only codes of their own.
        run([&] { program().shell().plugs().tev_help(code); });
        EXPECT_EQ(text("lab_opis"), "") << code;
        EXPECT_EQ(text("pole_info"), no_help_text) << code;
    }
    // Three requests have been shown in the same window.
    EXPECT_EQ(help_windows(), 1);
}

} // namespace
} // namespace qal
