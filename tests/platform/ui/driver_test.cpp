/*
 * Checks the window driver itself on a small desk window whose button opens a modal dialog, which
 * in turn asks a timed question. The handlers are still waiting inside those nested dialogs when
 * click and fill return, so a test can be written as one straight sequence of steps. Results reach
 * the test through the desk's log, which is written once a dialog has closed.
 */
#include "platform/ui/kit.h"
#include "support/ui/window_test.h"

#include <QMenuBar>
#include <QTemporaryDir>

namespace qal {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class NameDialog : public ui::Dialog {
public:
    NameDialog() : Dialog("name_dialog", "Nazwa")
    {
        set_content(ui::form({{"Nazwa:", name, ui::button("bt_ok", "Zapisz", [this] {
                                   // Anything but yes, running out of the five seconds included,
                                   // leaves the dialog open with its text.
                                   if (ui::ask("Na pewno?", "Pytanie", {.seconds = 5}))
                                       accept();
                               })}}));
    }

    // Initialised before the constructor's body runs, so set_content can already place it.
    ui::TextField* name = ui::text_field("pole_nazwa", 20);
};

class Desk : public ui::Window {
public:
    Desk() : Window("desk", "Biurko")
    {
        auto* bar = new QMenuBar;
        auto* tools = ui::menu(this, "tools", "&Narzędzia");
        tools->add_menu("Dalej")->add("Folder", [this] { log << ui::pick_folder("Folder").value_or("none"); });
        bar->addMenu(tools);
        set_content(ui::column({bar, kind, ui::button("bt_name", "Zmień", [this] { ask_name(); }),
                                ui::button("bt_off", "Wyłączony")->enabled(false)}));
    }

    void ask_name()
    {
        // The dialog lives to the end of the if statement, so its field can still be read after
        // run() returns.
        if (NameDialog dialog; dialog.run())
            log << dialog.name->value();
    }

    QStringList log;
    ui::Combo* kind = ui::combo("kind", {"a", "b"})->on_change([this] { log << kind->value(); });
};

class DriverTest : public WindowTest {
protected:
    Desk& desk = open<Desk>();
};

TEST_F(DriverTest, ReadsStraightDownThroughNestedDialogsInFakedTime)
{
    click("Zmień");
    fill("Nazwa:", "Zażółć");
    click("Zapisz");
    // Four seconds leave the question open and the fifth closes it unanswered, so the name dialog
    // is still there to be confirmed again.
    advance(4s);
    EXPECT_TRUE(has_message());
    advance(1s);
    expect_window("name_dialog");
    click("Zapisz");
    answer_yes("Na pewno?");

    expect_window("Biurko");
    EXPECT_THAT(desk.log, ElementsAre("Zażółć"));
}

TEST_F(DriverTest, RefusesWhatAPersonCouldNotDo)
{
    EXPECT_ANY_THROW(click("Wyłączony"));
    click("Zmień");
    EXPECT_FALSE(is_visible("Zmień"));
    // The open dialog is modal, so the desk behind it can be neither seen as usable nor activated.
    EXPECT_ANY_THROW(activate("desk"));
    click("Zapisz");
    EXPECT_ANY_THROW(type("x"));
    answer_no("Pytanie");
    // The dialog that stays open is the fixture's to close.
}

TEST_F(DriverTest, WorksListsMenusAndFolderDialogs)
{
    const QTemporaryDir folder;
    choose("kind", "b");
    // The menu is addressed without the & that marks its access key.
    menu({"Narzędzia", "Dalej", "Folder"});
    choose_path(folder.path());
    menu({"Narzędzia", "Dalej", "Folder"});
    cancel_dialog();
    EXPECT_THAT(desk.log, ElementsAre("b", folder.path(), "none"));
}

} // namespace
} // namespace qal
