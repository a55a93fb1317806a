/*
 * Drives the real windows with typed keys, clicks and menu choices to check logging in, the
 * password-protected list of users and the dialog that wants a phrase retyped. Helper methods
 * bring the program to a known point, the login dialog or the opened list, and the test goes on
 * from there. Results are checked twice where it matters: on the screen, and in the KODY rows read
 * back from the book. A row that a test needs from the outset goes into the book before the
 * program starts.
 */
#include "platform/files/files.h"
#include "shell/login.h"
#include "shell/tables/chart.h"
#include "shell/ui/pass_phrase.h"
#include "support/ui/program_test.h"

namespace qal {
namespace {

using testing::ElementsAre;

class Users : public ProgramTest {
protected:
    Users() { book().insert(KONTA, {.konto = Account("100-0000-000000")}); }

    // Searches the book anew at each call, so it shows what the program has written by then. It
    // unwraps the result unchecked, so the login must exist.
    Kod stored(const QString& name) { return find_user(book(), name).value(); }

    void reach_login()
    {
        start();
        choose_year();
    }

    // Goes through the menu without choosing a year, so no one is logged in when the general
    // password is asked for.
    void reach_general_password()
    {
        start();
        menu({"Narzędzia pomocnicze", "Kody dostępu"});
    }

    void open_administration()
    {
        reach_general_password();
        // These keys open the list only while the test leaves `line_haslo` alone; with "AB" there,
        // the same keys close the window.
        type("^^^^\n");
    }
};

TEST_F(Users, TheFirstPasswordIsTypedTwiceAndKeptAsADigest)
{
    // In "0102" the pairs 02 and 10 both occur, the second across the two numbers, but 03 does
    // not. Hence stations 2 and 10 are expected to be allowed below and 3 refused.
    book().insert(KODY, {.kod = "JAN", .imie = "Jan", .nazwisko = "Żak", .katalog = "0102", .folder = "c:\\moje dane"});
    reach_login();
    type("jan\n");
    EXPECT_EQ(text("lab_nazwisko"), "Jan Żak");
    type("żółw\n\n");
    EXPECT_EQ(focused(), "pole_haslo2");
    screenshot("get_user");
    // A repeat that differs empties only the second field and stores nothing. The first entry
    // stands, so typing the repeat correctly is enough to finish.
    type("żuk\n\n");
    EXPECT_EQ(text("pole_haslo2"), "");
    EXPECT_EQ(stored("JAN").pasword, "");
    type("żółw\n\n");

    expect_window("main_qal");
    EXPECT_TRUE(is_password_digest(stored("JAN").pasword));
    EXPECT_EQ(stored("JAN").log_in, now);
    const User& user = context().user;
    EXPECT_EQ(user.has_folder, "c:\\");
    EXPECT_TRUE(user.may_use_station(2) && user.may_use_station(10) && !user.may_use_station(3));

    click("Wyloguj użytkownika");
    // Capitals and outer spaces must not matter, even for Polish letters: " ŻÓŁW " has to match
    // the digest made from "żółw".
    log_in("JAN", " ŻÓŁW ");
    expect_window("main_qal");
}

TEST_F(Users, APasswordInClearIsAcceptedOnce)
{
    // The row holds plain text instead of a digest. "Dawne", "dawne" and "DAWNE" differ only in
    // case, and each must count as the same password.
    book().insert(KODY, {.kod = "STAR", .imie = "Ewa", .pasword = "Dawne"});
    reach_login();
    log_in("STAR", "dawne");
    expect_window("main_qal");
    EXPECT_TRUE(password_matches("DAWNE", stored("STAR").pasword));
}

TEST_F(Users, TheDialogWaitsForAKnownLoginButAllowsOnePassword)
{
    reach_login();
    log_in(login, "");
    expect_message("Musisz podać identyfikator i hasło...");
    EXPECT_EQ(focused(), "pole_ident");

    // ANN is merely the beginning of ANNA, a login the book does have, so only a whole match may
    // count as known.
    log_in("ANN", password);
    EXPECT_EQ(text("lab_nazwisko"), "nieznany użytkownik...");
    EXPECT_EQ(text("pole_haslo"), "");
    press(Qt::Key_Backspace);
    EXPECT_EQ(focused(), "pole_haslo");

    // With a known login a single wrong password closes the dialog and leads back to the menu,
    // with no one logged in.
    log_in(login, "sezamie");
    expect_message_titled("Błędne hasło...");
    expect_window("sys_menu");
    EXPECT_FALSE(context().user.logged_in());
}

TEST_F(Users, ABlockKeepsOutWheneverItComes)
{
    reach_login();
    // The password is typed but not yet confirmed when the rights change. The block is therefore
    // caught only if the rights are looked up again on confirming.
    type("ANNA\nsezam");
    set_rights("S,BLOKADA");
    click("Zatwierdź...");
    expect_message("Twój identyfikator został zablokowany");
    expect_window("sys_menu");

    choose_year();
    // This time the block is already in the book, and typing the login alone is enough to be
    // turned away.
    type("ANNA\n");
    expect_message("Twój identyfikator został zablokowany");
    expect_window("sys_menu");
    EXPECT_EQ(context().user.has_status, "");
}

TEST_F(Users, TheDaysLoginIsRememberedOnlyWhereItsFolderExists)
{
    open_main_window();
    EXPECT_FALSE(folder_exists(drive_c("orvane")));

    // The program does not create this folder itself. Once it exists, a login leaves a file named
    // after the day, and yesterday's 20250313.has must give way to 20250314.has.
    make_folder(drive_c("orvane/logs"));
    replace_file(drive_c("orvane/logs/20250313.has"), "yesterday");
    open_main_window();
    EXPECT_THAT(QDir(drive_c("orvane/logs")).entryList(QDir::Files), ElementsAre("20250314.has"));

    reach_login();
    // The login is passed over with Enter, so a complaint about the password means that the
    // remembered one was filled in. The failure must also delete the day's file.
    type("\nzłe\n\n");
    expect_message_titled("Błędne hasło...");
    EXPECT_FALSE(file_exists(drive_c("orvane/logs/20250314.has")));
}

TEST_F(Users, NothingShowsBeforeTheGeneralPassword)
{
    install([](Installation& installation) { installation.line_haslo = "AB"; });
    reach_general_password();
    for (const char* control : {"grid1", "Dopisz nowego", "Wydrukuj", "pole_stat"})
        EXPECT_FALSE(is_visible(control)) << control;
    screenshot("get_users_locked");
    type("^^^^\n");
    EXPECT_FALSE(is_open("get_users"));

    reach_general_password();
    type("abcd\n");
    EXPECT_THAT(grid_column("", "Login"), ElementsAre("ANNA"));
}

TEST_F(Users, TheListNeedsABuiltBookThatIsFree)
{
    start();
    {
        // Holds the book exclusively until the end of the block; the second half needs it
        // released.
        const Book maintained(year_path(), Book::Use::exclusive);
        menu({"Narzędzia pomocnicze", "Kody dostępu"});
        expect_message("Nie udało się otworzyć pliku haseł w lokalizacji: " + year_path());
    }
    make_folder(root_path("2026"));
    reach_general_password();
    expect_message_titled("Folder roboczy: " + root_path("2026"));
}

TEST_F(Users, ANewUserNeedsAFreeLogin)
{
    // A row with an empty login must not be taken for the new user's when the login is left blank,
    // nor may it appear in the grid checked below.
    book().insert(KODY, {.imie = "Nikt"});
    open_administration();
    click("Dopisz nowego");
    click("Zapisz do bazy");
    expect_message("Musisz podać identyfikator...");

    // "anna" collides with ANNA despite the case. The refused save must not put "zofia" over the
    // first name already stored.
    type("anna\nzofia");
    click("Zapisz do bazy");
    expect_message_titled("Podałeś istniejący identyfikator...");
    EXPECT_EQ(stored("ANNA").imie, "Anna");

    click("Dopisz nowego");
    // Each line fills the next field, and an empty one leaves its field as it is. Names gain a
    // capital, "d,s" becomes "D,S", and the folder is cut down to "c:\".
    type("an\nżaneta\nćwik\n12\nd,s\n\nkadry\nc:\\moje dane\n\n01,02\n\n");
    EXPECT_THAT(grid_rows(), ElementsAre(QStringList{"AN", "Żaneta", "Ćwik", "D,S", "c:\\"},
                                         QStringList{"ANNA", "Anna", "Nowak", "A,D,O", ""}));
    const Kod added = stored("AN");
    EXPECT_EQ(std::tuple(added.nr_prac, added.kasa, added.katalog, added.pasword), std::tuple(12, 1, "01,02", ""));
    EXPECT_EQ(text("lab_info"), "nie ma hasła");
    screenshot("get_users");
}

TEST_F(Users, EditingFollowsTheLoginThatIsLookedUp)
{
    book().insert(KODY, {.kod = "JAN", .imie = "Jan", .folder_prt = "c:\\jan"});
    open_administration();
    click_row("", 0);
    click("Edytuj");
    // ANNA's row was opened for editing, but the login typed now decides which row is saved:
    // JAN's. His `folder_prt`, which was not touched, has to survive.
    fill("pole_ident", "JAN");
    fill("pole_stat", "S");
    click("Zapisz do bazy");
    EXPECT_EQ(stored("JAN").acc_mod + stored("JAN").folder_prt, "Sc:\\jan");

    click("Edytuj");
    // An unknown login saves nothing: no row is added, and ANNA, whose row may still be selected,
    // keeps her rights.
    fill("pole_ident", "NIKT");
    click("Zapisz do bazy");
    EXPECT_THAT(grid_column("", "Imię"), ElementsAre("Anna", "Jan"));
    EXPECT_EQ(stored("ANNA").acc_mod, "A,D,O");
}

TEST_F(Users, TheAdministratorClearsAPasswordBlocksAndPrints)
{
    open_administration();
    click("Wydrukuj");
    const QString printed = print_to_pdf("dr_kody");
    EXPECT_THAT(printed, HasText("Nowak"));
    // An Argon2 digest in its usual text form carries that name, so this shows that digests stay
    // out of the printout.
    EXPECT_THAT(printed, testing::Not(HasText("argon")));

    click_row("", 0);
    EXPECT_EQ(text("lab_log"), "ostatnie logowanie: brak danych");
    click("Usuń hasło");
    EXPECT_EQ(stored("ANNA").pasword, "");
    EXPECT_FALSE(is_enabled("Usuń hasło"));

    click("BLOKADA");
    // The block replaces the whole list of rights, here "A,D,O", instead of being added to it.
    EXPECT_EQ(stored("ANNA").acc_mod, "BLOKADA");
    EXPECT_EQ(current_cell("", "Nazwisko"), "Nowak  -  blokada");
}

using PassPhrase = WindowTest;

TEST_F(PassPhrase, MustBeginTheEntry)
{
    // Stays empty while the dialog is open, which tells "not answered yet" from the answer false.
    std::optional<bool> confirmed;
    run([&] { confirmed = tak_nie("Kasowanie", "Żaba druga"); });
    screenshot("tak_nie");
    // One letter short, a leading space and nothing at all: each must leave the dialog open
    // without an answer.
    for (const char* wrong : {"żaba drug", " żaba druga", ""}) {
        fill("pole_haslo", wrong);
        click("Gotowe");
    }
    EXPECT_FALSE(confirmed.has_value());
    click("Rezygnacja");
    EXPECT_EQ(confirmed, false);

    run([&] { confirmed = tak_nie("Kasowanie", "Żaba druga"); });
    // Case is ignored and further words may follow, as long as the entry begins with the whole
    // phrase.
    type("żABA DRUGA i trzecia\n\n");
    EXPECT_EQ(confirmed, true);
}

} // namespace
} // namespace qal
