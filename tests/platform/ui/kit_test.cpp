/*
 * Drives one sample window with the kit's fields, buttons and nested pages, and checks what
 * typing, focus changes, messages and dialogs do to them. Handlers and pages append to the
 * window's log, so its contents show which events ran and in what order. Tests put their own
 * behaviour into `action`, which both the "act" button and F2 in the symbol field call. Timed
 * messages run on faked time that the tests advance themselves.
 */
#include "platform/ui/kit.h"

#include "support/ui/window_test.h"

namespace qal {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class LoggedPage : public ui::Page {
public:
    LoggedPage(const QString& name, QStringList& log, const ui::Item& content) : Page(name, content), log_(log) {}

private:
    void activated() override { log_ << "+" + objectName(); }
    void deactivated() override { log_ << "-" + objectName(); }

    QStringList& log_;
};

/// A rule's input, whose one member the sample shows deep in its pages.
struct Typed {
    QString far;
};

class Sample : public ui::Window {
public:
    Sample() : Window("sample", "Próba")
    {
        auto* far = ui::text_field("far", 5);
        auto* deep = new LoggedPage("deep", log, far);
        // Ties the member to its control, which lets a refusal that names Typed::far find the
        // field on a page inside another page.
        deep->show_fields({{&Typed::far, far}});
        auto* inner = ui::page_frame("inner")->add("Głębiej", deep);
        // The "pick" button without a tab stop and the hidden "absent" field stand between the
        // others on purpose: Enter has to pass over both.
        set_content(ui::column({
            ui::form({{"Symbol:", symbol, ui::button("pick", "?")->no_tab_stop()},
                      {"Konto:", account, ui::text_field("absent", 4)->shown(false)},
                      {"Data:", date},
                      {"Kwota:", amount}}),
            ui::button("act", "Wykonaj", [this] { action(); })->on_right_click([this] { log << "right"; }),
            ui::page_frame("pages")
                ->add("Jeden", new LoggedPage("one", log, "tekst"))
                ->add("Dwa", new LoggedPage("two", log, inner)),
        }));
    }

    QStringList log;
    // Read at the moment of the press, through lambdas that hold `this`, so a test can replace it
    // after the window is open.
    ui::Handler action;
    ui::TextField* symbol = ui::text_field("symbol", 2)
                                ->upper_case()
                                ->on_typed([this] { log << "typed"; })
                                ->on_leave([this] { log << "left"; })
                                ->on_key(Qt::Key_F2, [this] { action(); });
    ui::MaskedField* account = ui::masked_field("account", "999-!!!!-!!!!!!");
    ui::DateField* date = ui::date_field("date");
    ui::AmountField* amount = ui::amount_field("amount", "9999.99");

private:
    void activated() override { log << "activated"; }
};

class Empty : public ui::Dialog {
public:
    Empty() : Dialog("empty", "Pusty") { set_content(ui::text_field("only", 5)); }
};

class Kit : public WindowTest {
protected:
    void SetUp() override
    {
        sample = &open<Sample>();
        // Opening the window has already logged its activation, which the tests do not want to
        // see.
        sample->log.clear();
    }

    Sample* sample = nullptr;
};

TEST_F(Kit, EnterWalksTheFieldsInLayoutOrderAndStopsAtAButton)
{
    sample->action = [this] { sample->log << "pressed"; };
    // The symbol holds two characters, so "x" is lost. A dash in the account moves to its next
    // group, the date gets its zeros, and -12,5 becomes -1250 hundredths.
    type("żkx\n201-00a1-7\n2025.3.7\n-12,5\n");

    EXPECT_EQ(sample->symbol->value(), "ŻK");
    EXPECT_EQ(sample->account->value(), "201-00A1-7");
    EXPECT_EQ(text("date"), "2025.03.07");
    EXPECT_EQ(sample->amount->value(), Amount::from_units(-1250));
    EXPECT_EQ(focused(), "act");
    // The last Enter only brought the focus to the button. It takes another one to press it.
    EXPECT_FALSE(sample->log.contains("pressed"));
    type("\n");
    EXPECT_EQ(sample->log.last(), "pressed");
    screenshot("kit");
}

TEST_F(Kit, MaskedFieldOvertypesAndKeepsItsShape)
{
    // In "x7000a" the x does not fit a digit place, 700 fills the first group, and 0A overtypes
    // the start of 0001, giving 0A01. A typed dash blanks the rest of its group. In the last case
    // thirteen characters fill the mask and the remaining four are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"4", "401-0001-000002"},
        {"x7000a", "700-0A01-000002"},
        {"1-2-3", "1  -2   -300002"},
        {"30011112222223333", "300-1111-222222"},
    };
    for (const auto& [keys, expected] : cases) {
        // Leaving the field and coming back makes each case start typing at the first place.
        focus("symbol");
        sample->account->set_value("201-0001-000002");
        focus("account");
        type(keys);
        EXPECT_EQ(sample->account->value(), expected) << keys;
    }
    press(Qt::Key_Backspace);
    EXPECT_EQ(sample->account->value(), "300-1111-22222");
}

TEST_F(Kit, NumberFieldTakesOnlyWhatItsPictureHolds)
{
    // The picture has four whole digits and two decimals: 123456 stops at 1234, or 123400
    // hundredths, and 1,239 at 1.23. Letters and a second separator are ignored.
    const std::pair<const char*, qint64> cases[] = {{"123456", 123400}, {"1,239", 123}, {"-,5", -50}, {"a1.2.3", 123}};
    for (const auto& [keys, units] : cases) {
        fill("amount", keys);
        EXPECT_EQ(sample->amount->value().units(), units) << keys;
    }
}

TEST_F(Kit, NumberTypedIntoAClickedFieldKeepsItsMagnitude)
{
    click("amount");
    type("12");
    EXPECT_EQ(sample->amount->value().units(), 1200);

    fill("amount", "7,25");
    press(Qt::Key_Home);
    // Typing at the start replaces the old number, so the result is 3.50 and not a mix with 7.25.
    type("3,5");
    EXPECT_EQ(sample->amount->value().units(), 350);
}

TEST_F(Kit, ImpossibleDateReadsAsEmptyAndHoldsTheFocus)
{
    fill("date", "20250230\n");
    EXPECT_TRUE(sample->date->value().is_empty());
    EXPECT_EQ(focused(), "date");
    type("20240229\n");
    EXPECT_EQ(sample->date->value(), Date(2024, 2, 29));
    EXPECT_EQ(focused(), "amount");
}

TEST_F(Kit, SetValueRunsNoHandlerAndKeepsALongerText)
{
    // The width of two limits typing, not a value set by the program.
    sample->symbol->set_value("ABCD");
    EXPECT_EQ(sample->symbol->value(), "ABCD");
    EXPECT_TRUE(sample->log.isEmpty());
}

TEST_F(Kit, DialogOverAFieldIsNeitherLeavingNorActivation)
{
    sample->action = [] { Empty().run(); };
    press(Qt::Key_F2);
    // These keys belong to the dialog. Had they reached the symbol field, "typed" would be in the
    // log.
    type("abc\n");
    expect_window("empty");
    press(Qt::Key_Escape);

    EXPECT_EQ(focused(), "symbol");
    EXPECT_EQ(ui::back_colour(sample->symbol), ui::colour::yellow);
    EXPECT_TRUE(sample->log.isEmpty());
    type("\t");
    right_click("act");
    EXPECT_THAT(sample->log, ElementsAre("left", "right"));
}

TEST_F(Kit, QuestionLeftUnansweredIsNeverYes)
{
    std::vector<bool> answers;
    // The answer is stored once the question closes. The three rounds below end by time, by Escape
    // and by yes.
    sample->action = [&] { answers.push_back(ui::ask("Na pewno?", "Pytanie", {.seconds = 4})); };
    click("act");
    advance(4s);
    click("act");
    press(Qt::Key_Escape);
    click("act");
    answer_yes("Na pewno?");
    EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(Kit, EnterMeantForAMessageThatClosedItselfPressesNothingBehindIt)
{
    int shown = 0;
    sample->action = [&] {
        ++shown;
        ui::message("Gotowe, wciśnij Enter...", "Gotowe...", 4);
    };
    click("act");
    advance(4s);
    // The button still has the focus, so this Enter, typed just after the message vanished, would
    // run the action again if it were not swallowed. Two seconds later Enter counts again.
    type("\n");
    EXPECT_EQ(shown, 1);
    advance(2s);
    type("\n");
    EXPECT_EQ(shown, 2);
    press(Qt::Key_Return);
    EXPECT_FALSE(has_message());
}

TEST_F(Kit, QtsOwnDialogsSpeakPolish)
{
    sample->action = [] { ui::pick_folder("Folder", {}); };
    click("act");
    expect_window("file_picker");
    click("Anuluj");
    EXPECT_FALSE(is_open("file_picker"));
}

TEST_F(Kit, RefusalTurnsToThePageOfTheControlThatShowsItsField)
{
    sample->action = [this] { sample->refuse(nic_z_tego("Popraw...", &Typed::far)); };
    click("act");
    // Removes what the click logged. The page changes expected below come after this point, the
    // outer page before the inner one.
    sample->log.clear();
    expect_message("Popraw...");
    EXPECT_EQ(focused(), "far");
    EXPECT_THAT(sample->log, ElementsAre("-one", "+two", "+deep"));
}

TEST_F(Kit, ErrorThrownByAHandlerReachesTheErrorHandler)
{
    QString reported;
    auto& handler = ui::Application::current().error_handler;
    // The handler belongs to the application and captures a local variable, so the previous one
    // must be put back before the test ends.
    const auto before = std::exchange(handler, [&](const Error& error) { reported = error.path(); });
    sample->action = [] { throw Error(ErrorKind::io, "Brak miejsca", "QAL.DBC"); };
    click("act");
    handler = before;
    EXPECT_EQ(reported, "QAL.DBC");
}

TEST_F(Kit, WindowOpenedFromADialogIsUsableAboveItAndOpensOnce)
{
    ui::Single<Sample> second;
    sample->action = [] { Empty().run(); };
    click("act");
    run([&] { second.open(); });
    type("pk");
    // The second open must reuse the window: a fresh one would have lost the typed "PK".
    run([&] { second.open(); });
    EXPECT_EQ(second.get()->symbol->value(), "PK");
    close_window();
    EXPECT_EQ(second.get(), nullptr);
    expect_window("empty");
    press(Qt::Key_Escape);
}

} // namespace
} // namespace qal
