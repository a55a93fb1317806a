/*
 * Runs the main window as a whole: login, station buttons, options, the active month, moving lines
 * between accounts, sounds and the console. Some tests use the program's own window, others open a
 * second one whose slots are lambdas of the test, so that a page, a picker or the login can be
 * replaced. Both windows work on the same context and book, which lets a test set a flag in the
 * context and watch the window react. Timed behaviour is reached with advance instead of real
 * waiting.
 */
#include "journal_fixture.h"
#include "ledger/sound_files.h"
#include "ledger/station_marker.h"
#include "ledger/ui/main_window.h"
#include "ledger/ui/repair_dialogs.h"
#include "ledger/ui/station_buttons.h"
#include "platform/files/files.h"
#include "shell/tables/chart.h"
#include "shell/tables/users.h"
#include "support/loopback_server.h"

namespace qal {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A minimal accounts page that reports 130 as the current account and ignores requests to reread
// or rewind, so tests can see what the window itself does around it.
class PlainChart : public ChartPage {
public:
    PlainChart() : ChartPage("konta") {}
    Account current_account() const override { return Account("130-0000-000000"); }
    void reread() override {}
    void rewind() override {}
    void close_card() override {}
};

class MainWindowTest : public JournalFixture {
protected:
    void add_accounts(std::initializer_list<const char*> numbers)
    {
        for (const char* number : numbers)
            book().insert(KONTA, {.konto = Account(number), .opis = "Konto " + QString(number).left(3)});
    }
    /// A second main window on the running program's book, with slots of the test's own.
    MainWindow& open_with(const MainWindowSlots& plugs)
    {
        open_main_window();
        return open<MainWindow>(context(), plugs);
    }
    // The cast to a reference throws if the active window is of another type, so call this with no
    // dialog on top.
    MainWindow& main_window() { return dynamic_cast<MainWindow&>(window()); }
};

TEST_F(MainWindowTest, OpensWithTheBooksMonthUserAndSyntheticAccounts)
{
    // One account is inserted twice on purpose. Opening the window has to leave 6 of the 7 rows,
    // and 000 and 2A0 must stay out of the synthetic accounts.
    add_accounts({"000-0000-000000", "000-0000-000000", "130-0000-000000", "202-0001-000000", "202-0002-000000",
                  "2A0-0000-000000", "999-0000-000000"});
    open_main_window();
    EXPECT_THAT(title(), HasText(" [MARZEC  2025]     SYSTEM FINANSOWO-KSIĘGOWY (Orvane-QAL v.1.71z) Żuraw"));
    EXPECT_EQ(text("lab_nazwisko"), "Anna Nowak");
    EXPECT_EQ(text_colour("lab_nazwisko"), ui::colour::red);
    EXPECT_THAT(text("lab_fold"), HasText("Rok bilansowy: 2025-01 do: 2025-12  ("));
    EXPECT_THAT(main_window().view().tb_syn, ElementsAre("130", "202", "999"));
    EXPECT_EQ(book().rows(KONTA).count(), 6);

    EXPECT_EQ(text("lab_czas"), "2025.03.14 - piątek ");
    advance(60s);
    // The time joins the date once the clock has ticked; before that the label ends after the
    // weekday.
    EXPECT_EQ(text("lab_czas"), "2025.03.14 - piątek - 10:01");
    click("KONIEC PRACY");
    EXPECT_TRUE(has_ended());
}

TEST_F(MainWindowTest, TheStationButtonsShowWhoHoldsEachStation)
{
    open_main_window();
    const MainWindowSlots plugs{.station_is_open = [](int station) { return station == 1; }};
    // Stations 1 and 2 have a marker file and station 3 has a real claim but no marker. Until
    // probe runs, the marker decides, so 2 looks taken and 3 looks free. The probe then tests the
    // claims and swaps the two, while 1 stays green because the slot reports it as open here.
    for (const int station : {1, 2})
        replace_file(station_marker(book(), station), "");
    // Has to live until after the probe, since the claim is what turns station 3 red.
    const auto held = book().claim_station(3);
    auto& buttons = open<StationButtons>(context().book(), context().fiscal_year, context().user, plugs);
    const auto colours = [&] { return std::vector{colour("01"), colour("02"), colour("03")}; };
    EXPECT_THAT(colours(), ElementsAre(ui::colour::green, ui::colour::red, unlit_button));
    buttons.probe();
    EXPECT_THAT(colours(), ElementsAre(ui::colour::green, unlit_button, ui::colour::red));

    context().fiscal_year.locked = true;
    buttons.refresh();
    EXPECT_FALSE(is_enabled("01"));
}

TEST_F(MainWindowTest, TheNextUserInheritsNoViewOfDeletedLines)
{
    // Starts from the current user's record, so that the new user differs in code, first name and
    // rights but has the remaining fields a login needs.
    Kod clerk = book().rows(kody).key(login).first().value();
    clerk.kod = "JAN";
    clerk.imie = "Jan";
    clerk.acc_mod = "O";
    book().insert(KODY, clerk);
    book().remove(ZAPISY, 6);
    open_journal();
    right_click("KONIEC PRACY");
    ASSERT_EQ(grid_rows(journal).size(), 6u);

    click("Wyloguj użytkownika");
    log_in("JAN");
    EXPECT_EQ(text("lab_nazwisko"), "Jan Nowak");
    EXPECT_EQ(text_colour("lab_nazwisko"), ui::colour::black);
    // The previous user's view of deleted lines showed 6 rows; the one deleted line must be gone
    // again for the next user.
    EXPECT_EQ(grid_rows(journal).size(), 5u);

    click("Wyloguj użytkownika");
    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("main_qal"));
}

TEST_F(MainWindowTest, EveryLoginDecidesAnewWhichStationsMayBeUsed)
{
    // The log_in slot replaces the login window and narrows the stations to 01 and 02. It runs at
    // the logout below, so station 3 is still enabled before that.
    open_with({.open_station = [](int) {}, .log_in = [&] { context().user.has_magazyn = "01,02"; }});
    EXPECT_TRUE(is_enabled("cmd03"));
    click("Wyloguj użytkownika");
    EXPECT_TRUE(is_enabled("cmd02"));
    EXPECT_FALSE(is_enabled("cmd03"));
    screenshot("main_qal");
    close_window();
}

TEST_F(MainWindowTest, TheAccountsPageDecidesTheMonthLabelTheAccountButtonAndTheOfferOfARebuild)
{
    QStringList edited;
    MainWindow& hub = open_with({.accounts = [](MainWindow&) { return new PlainChart; },
                                 .edit_account = [&](const Account& account) { edited << account.text(); }});
    EXPECT_FALSE(is_visible("Rejestry VAT"));
    click("Załóż / Popraw konto");
    // Both flags are set while the accounts page is shown. Leaving it must bring the label back to
    // March, and returning must first raise the question about the rebuild.
    hub.view().next_month = true;
    context().glob_awar = true;
    click("Dziennik zapisów");
    EXPECT_EQ(text("lab_mies"), "2025 - MARZEC");
    click("Załóż konto");
    // The accounts page hands over its current account, while the journal asks for a new one with
    // an empty number.
    EXPECT_THAT(edited, ElementsAre("130-0000-000000", ""));

    click("Konta");
    answer_yes("Czy mam teraz zrobić odtwarzanie księgi?");
    // The yes only moves the focus to the rebuild button. The page changes with the second click,
    // which does not ask again.
    EXPECT_EQ(focused(), "bt_odtworz");
    click("Konta");
    EXPECT_EQ(text("lab_mies"), "2025 - KWIECIEŃ");
    EXPECT_EQ(text_colour("lab_mies"), ui::colour::red);
    close_window();
}

TEST_F(MainWindowTest, TheEntryViewTakesWhatTheCategoryPickerGives)
{
    // Joins its arguments so that the result shows what was passed: type 1, synthetic account 401
    // and BIU from the stored BIURO.
    open_with({.pick_category = [](const QString& type, const Account& account, const QString& code) {
        return type + account.synthetic() + code.left(3);
    }});
    double_click_row(journal, 4);
    click("Popraw");
    click("bt_kat1");
    click("Zapisz");
    EXPECT_EQ(stored(5).kat_1, "1401BIU");
    close_window();
}

TEST_F(MainWindowTest, TheOptionsAreSavedWhenThePageOrTheWindowIsLeft)
{
    open_main_window();
    click("Opcje dodatkowe");
    fill("Adres uzupełniający", "skr. poczt. 7");
    click("cQAL (prog. QV_xxx)");
    click("ch_pom");
    screenshot("opcje");
    click("Kartoteka");
    EXPECT_EQ(load_settings<GeneralSettings>(year_path()).std_deks, "CQAL");
    // The one address field feeds two settings. This one is checked after a change of page, and
    // std_adrd further down after the window is closed.
    EXPECT_EQ(load_settings<InterestSettings>(year_path()).ods_adr, "skr. poczt. 7");
    EXPECT_FALSE(context().glob_tdr);

    click("Opcje dodatkowe");
    fill("Adres uzupełniający", "skr. poczt. 8");
    click("KONIEC PRACY");
    EXPECT_EQ(load_settings<GeneralSettings>(year_path()).std_adrd, "skr. poczt. 8");
}

TEST_F(MainWindowTest, TheMonthLabelChangesTheActiveMonthByHand)
{
    open_journal();
    right_click("lab_mies");
    screenshot("zm_mies");
    click("Zapisz");
    // The fiscal year runs from 2025-01 to 2025-12, so 13 is refused even after a yes, and the
    // dialog stays open for another try.
    fill("zmiana na:", "13");
    click("Zapisz");
    answer_yes("Operacja bezsensowna...");
    expect_message_titled("Nic z tego...");
    fill("zmiana na:", "12");
    click("Zapisz");
    answer_yes("Czy rzeczywiście chcesz zmienić aktywny miesiąc?");
    EXPECT_EQ(book().active_month(), (Month{2025, 12}));
    EXPECT_FALSE(is_enabled("Zamknij GRUDZIEŃ"));
}

TEST_F(MainWindowTest, MovesAnAccountsLinesOnlyToAnotherLeafAccount)
{
    add_accounts({"202-0000-000000", "202-0001-000000", "202-0002-000000"});
    open_main_window();
    run([&] { dek_move(context().book(), context(), Account("202-0001-000000"), {}); });
    click("Przenieś");
    expect_message("Niby co miałbym przenieść?!");
    for (const char* unfit : {"2020000000000", "2020003000000"}) {
        fill("na konto", unfit);
        EXPECT_FALSE(is_enabled("Przenieś")) << unfit;
    }
    EXPECT_EQ(text("lab_na"), "???");
    fill("na konto", "2020002000000");
    screenshot("dek_move");
    click("Przenieś");
    answer_yes("Na pewno?");
    expect_message("zostały przeniesione na konto: 202-0002-000000");
    // Record 6 was there already, and records 2 and 3 came over from 202-0001.
    EXPECT_EQ(book().rows(zapisy3).key("202-0002-000000").count(), 3);
    // The balances no longer match the lines, and this flag makes the accounts page offer a
    // rebuild.
    EXPECT_TRUE(context().glob_awar);
}

TEST_F(MainWindowTest, OffersMissingSoundsOnceAndOnlyWhenItKnowsWhereTheyAre)
{
    open_main_window();
    advance(2s);
    EXPECT_FALSE(has_message());

    // Nothing answers at this address, so the download fails. The question and the message show
    // its host part without the path.
    install([](Installation& installation) { installation.line_dzwieki = "http://127.0.0.1:1/sounds/snd.xml"; });
    open_main_window();
    advance(2s);
    answer_yes("Czy mam je pobrać ze strony http://127.0.0.1:1?");
    expect_message("Niestety, są jakieś problemy z dostępem do http://127.0.0.1:1 ale");
    // After the failure the offer must not come back while the window stays open.
    advance(60s);
    EXPECT_FALSE(has_message());

    store_sounds(year_path(), {{"1"}, {"2"}, {"3"}, {"4"}});
    open_main_window();
    advance(2s);
    EXPECT_FALSE(has_message());
}

TEST_F(MainWindowTest, FetchesTheSoundsIntoTheYearFolder)
{
    // Real sounds make a list of several MB, more than a page of JSON would ever need.
    const QByteArray long_sound = "RIFF" + QByteArray(7 << 20, '\0');
    // The list has no sound 3, and sound 4 is plain text instead of base64, which has to be stored
    // as it stands.
    LoopbackServer site(200, "<l><p><n>1</n><t>UklGRgAB</t></p><p><n>2</n><t>" + long_sound.toBase64() +
                                 "</t></p><p><n>4</n><t>dzwon</t></p></l>");
    install([&](Installation& installation) { installation.line_dzwieki = site.address() + "/sounds/snd.xml"; });
    open_main_window();
    advance(2s);
    answer_yes("Czy mam je pobrać");
    // Waits for the last sound in the list, since the files before it are read right afterwards
    // without a wait of their own.
    wait_until([&] { return file_exists(sound_file(year_path(), 4)); });
    EXPECT_EQ(site.asked(), "/sounds/snd.xml");
    // The length is given because the zero byte would otherwise end the expected text after RIFF.
    EXPECT_EQ(read_file(sound_file(year_path(), 1)), QByteArray("RIFF\0\1", 6));
    EXPECT_EQ(read_file(sound_file(year_path(), 2)), long_sound);
    EXPECT_EQ(read_file(sound_file(year_path(), 4)), "dzwon");
}

TEST_F(MainWindowTest, TheConsoleRecodesTheBook)
{
    save_settings(year_path(), GeneralSettings{.std_kons_id = login});
    open_main_window();
    click("Opcje dodatkowe");
    right_click("zmień / blokuj");
    type("TUP REL\n\n");
    fill("pole_line", "cnv_bazy_pl W -");
    click("Wykonaj");
    click("Koniec");
    // Record 1 was stored as Węgiel, so the command has replaced the Polish letter in the book
    // itself.
    EXPECT_EQ(stored(1).opis, "Wegiel");
}

} // namespace
} // namespace qal
