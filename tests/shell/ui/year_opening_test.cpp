/*
 * Follows the opening of a year from the menu through the checks of its folder and book, the login
 * and, for a new book, the fiscal year dialog, up to the main window. Most tests spoil one step,
 * by a held lock, an absent table or a cancelled dialog, and check which message appears, whether
 * the program ends and what is left on disk. A second `Book` on the same path stands for another
 * copy of the program, so its scope decides how long it is in the way. The last tests throw errors
 * inside a guarded handler to check how they are reported.
 */
#include "platform/files/files.h"
#include "platform/ui/messages.h"
#include "shell/month_file.h"
#include "shell/tables/chart.h"
#include "support/outside.h"
#include "support/ui/program_test.h"

namespace qal {
namespace {

using namespace std::chrono_literals;

class YearOpening : public ProgramTest {
protected:
    YearOpening() { book().insert(KONTA, {.konto = Account("100-0000-000000")}); }

    // Takes away the active month and both files that record the month and the fiscal year, which
    // makes the program ask for them after login. Call it before the program starts.
    void make_the_book_new()
    {
        book().set_active_month({});
        remove_file(year_path("MIESIAC.MEM"));
        remove_file(year_path("ROK.MEM"));
    }

    void reach_login()
    {
        start();
        choose_year();
    }

    // Needs the main window in front, as both buttons are reached from there.
    void open_fiscal_year_dialog()
    {
        click("Opcje dodatkowe");
        click("zmień / blokuj");
    }

    void throw_in_handler(const Error& error)
    {
        // The outer lambda copies the error, since the handler may run after the caller's
        // temporary is gone. The inner one may refer to that copy because it is called while the
        // outer one is still running.
        run([=] { ui::guarded([&] { throw error; }); });
    }
};

TEST_F(YearOpening, AnotherYearOnlyBringsTheOpenOneForward)
{
    make_folder(root_path("2024"));
    open_main_window();
    choose_year(2024);
    expect_window("main_qal");
    EXPECT_EQ(focused(), "bt_end");
    EXPECT_EQ(context().folder(), year_path());
    // An empty folder shows that choosing 2024 neither opened nor built anything there.
    EXPECT_TRUE(list_files(root_path("2024")).empty());

    activate("sys_menu");
    EXPECT_THAT(title(), HasText("SYSTEM FINANSOWO-KSIĘGOWY (Orvane-QAL v.1.71z) Żuraw"));
    activate("main_qal");
    click("KONIEC PRACY");
    EXPECT_TRUE(has_ended());
}

TEST_F(YearOpening, TheMenuStripStepsAsideWhileTheMainWindowIsOpen)
{
    const auto strip = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "sys_menu")
                return window;
        // The cast gives both returns the type QWidget*, without which the lambda's return type
        // could not be deduced. Callers use the result unchecked, so the menu window must exist.
        return static_cast<QWidget*>(nullptr);
    };
    open_main_window();
    EXPECT_TRUE(strip()->isMinimized());
    close_window();
    expect_window("sys_menu");
    EXPECT_FALSE(strip()->isMinimized());
}

TEST_F(YearOpening, ABookThatCannotBeHadLeavesTheMenuWorking)
{
    // Expected after each failed opening: an error title, a program still running and no book left
    // in the context.
    const auto expect_failure = [&] {
        expect_message_titled("Błąd otwarcia danych...");
        EXPECT_FALSE(has_ended());
        EXPECT_FALSE(context().open_book);
    };
    start();
    {
        // Keeps the program out until the block ends. Answering no must then bring no second
        // message.
        const Book maintained(year_path(), Book::Use::exclusive);
        choose_year();
        answer_no("Inna kopia programu używa teraz tej księgi");
        EXPECT_FALSE(has_message());
        EXPECT_FALSE(context().open_book);
    }

    // The temporary `Book` closes at the end of the statement, so it does not itself block the
    // opening that follows.
    Book(year_path()).sql("DROP TABLE NAZWY").run();
    choose_year();
    expect_message("Brak pliku: NAZWY");
    expect_failure();

    // NAZWY is still gone at this point, so getting the version message instead shows that the
    // version is checked before the tables.
    remove_file(year_path("VERSION.MEM"));
    choose_year();
    expect_message_titled("NOWA WERSJA PROGRAMU Orvane-QAL");
}

TEST_F(YearOpening, AYearFolderWithoutABookSaysSoTouchesNothingAndBuildsTheBookWhenAsked)
{
    make_folder(root_path("2024"));
    start();
    choose_year(2024);
    screenshot("year_without_book");
    // Declining must leave the folder empty and the program running, which lets the same choice be
    // made again below.
    answer_no("W folderze roku 2024 nie ma księgi.");
    EXPECT_FALSE(has_ended());
    EXPECT_FALSE(context().open_book);
    EXPECT_TRUE(list_files(root_path("2024")).empty());

    choose_year(2024);
    answer_yes("Czy założyć w nim nową księgę?");
    expect_message("Operacja zakończona, uruchom program ponownie...");
    EXPECT_TRUE(has_ended());
    EXPECT_TRUE(Book::exists(root_path("2024")));

    // Building the book ended the program, so it takes a new start to open it; the window that
    // then comes up is imp_wqal.
    start();
    choose_year(2024);
    expect_window("imp_wqal");
}

TEST_F(YearOpening, ACopyHungInItsActionIsNamedAndTheOpeningTriedAgain)
{
    start();
    // A separate process is needed because it can be killed in the middle of a transaction, as a
    // hung copy would be, with no destructor run.
    OtherProcess hung([&](const auto& stand_still) {
        Book other(year_path());
        // A small cache spills the changes into the file, which then keeps out every reader too.
        other.sql("PRAGMA cache_size=2").run();
        const Transaction transaction = other.write();
        // Adds 799 accounts, 200 to 998, so as to outgrow the cache of two pages.
        for (int account = 200; account < 999; ++account)
            other.insert(KONTA, {.konto = Account(QString::number(account) + "-0000-000000")});
        // Has to be called inside the lambda, while the transaction is open; returning would end
        // it and free the book.
        stand_still();
    });
    choose_year();
    screenshot("book_busy_at_opening");
    EXPECT_THAT(message().text, HasText("może być zajęta"));
    // The lock goes with the process, so this must come before the answer that makes the program
    // try again.
    hung.kill();
    answer_yes("Czy spróbować ponownie?");
    log_in();
    expect_window("main_qal");
}

TEST_F(YearOpening, EndsWithoutATemporaryFolder)
{
    // A file that already bears the name prevents a folder from being created there.
    replace_file(drive_c("temp"), "a file in the folder's place");
    reach_login();
    expect_message("Nie mogę utworzyć foldera: c:\\temp. Utwórz go samodzielnie...");
    EXPECT_TRUE(has_ended());
}

TEST_F(YearOpening, ACancelledLoginLetsGoOfTheBook)
{
    reach_login();
    press(Qt::Key_Escape);
    // Exclusive use can be had only if the program has let go of the book. The temporary closes at
    // once, leaving the way clear for the next opening.
    EXPECT_NO_THROW(Book(year_path(), Book::Use::exclusive));

    choose_year();
    log_in();
    click("Wyloguj użytkownika");
    // Logging out leads back to the login dialog, and giving up there must close the main window,
    // forget the administrator and free the book.
    click("Rezygnacja");
    EXPECT_FALSE(is_open("main_qal"));
    EXPECT_FALSE(context().user.is_administrator());
    EXPECT_NO_THROW(Book(year_path(), Book::Use::exclusive));

    choose_year();
    log_in();
    expect_window("main_qal");
}

TEST_F(YearOpening, ANewBookAsksForASoundFiscalYear)
{
    make_the_book_new();
    reach_login();
    log_in();
    screenshot("def_rbl");
    // Each case spoils one field of an otherwise good proposal. The last sets the end year to
    // 2024, which puts the end before the start in 2025.
    const struct {
        const char* field;
        const char* wrong;
        const char* message;
    } cases[] = {
        {"pole_mm_rok", "2101", "Podaj lepszy rok"},      {"pole_mm_rok", "1899", "Podaj lepszy rok"},
        {"pole_mm_miesiac", "13", "od 1 do 12"},          {"pole_rb_m1", "0", "od 1 do 12"},
        {"pole_rb_r2", "2024", "przed swoim początkiem"},
    };
    for (const auto& [field, wrong, message] : cases) {
        // Put back after the message, so that the next case has only its own wrong value in the
        // dialog.
        const QString proposed = text(field);
        fill(field, wrong);
        click("Gotowe");
        expect_message(message);
        fill(field, proposed);
    }
    // Five refusals in a row must have written nothing, neither the file nor the active month.
    EXPECT_FALSE(file_exists(year_path("ROK.MEM")));
    EXPECT_FALSE(book().active_month().is_valid());

    fill("pole_mm_miesiac", "2");
    click("Gotowe");
    expect_window("main_qal");
    EXPECT_EQ(context().fiscal_year, FiscalYear::calendar(2025));
    EXPECT_EQ(load_settings<MonthFile>(year_path()).month, (Month{2025, 2}));
    // An ordinary opening succeeds again, so setting up the new book has left no exclusive hold
    // behind.
    EXPECT_NO_THROW(Book{year_path()});
}

TEST_F(YearOpening, ANewBookEndsTheProgramWhenSharedOrCancelled)
{
    make_the_book_new();
    {
        // Setting up a new book needs it alone. This shared opening, alive to the end of the
        // block, is enough to stop the program.
        const Book another_copy(year_path());
        reach_login();
        log_in();
        expect_message_titled("DROBNY PROBLEM");
        EXPECT_TRUE(has_ended());
    }
    reach_login();
    log_in();
    click("Rezygnacja");
    EXPECT_TRUE(has_ended());
    EXPECT_FALSE(file_exists(year_path("MIESIAC.MEM")));
}

TEST_F(YearOpening, TheLockHoldsEvenAfterRezygnacja)
{
    open_main_window();
    open_fiscal_year_dialog();
    // Typed but not confirmed. Locking must save the stored year, January to December 2025, with
    // the lock set, and not the 6 entered here.
    fill("pole_rb_m2", "6");
    click("zablokuj księgę");
    EXPECT_TRUE(is_visible("odblokuj księgę"));
    screenshot("def_rbl_locked");
    click("Rezygnacja");
    EXPECT_EQ(load_settings<FiscalYear>(year_path()), (FiscalYear{{2025, 1}, {2025, 12}, true}));
    EXPECT_TRUE(context().fiscal_year.locked);
}

TEST_F(YearOpening, OnlyARetypedMonthIsWrittenOverTheBooks)
{
    open_main_window();
    open_fiscal_year_dialog();
    // Changes the month behind the open dialog. Confirming without retyping must keep April and
    // not write back the month the dialog was showing.
    Book(year_path()).set_active_month({2025, 4});
    click("Gotowe");
    EXPECT_EQ(book().active_month(), (Month{2025, 4}));

    open_fiscal_year_dialog();
    fill("pole_mm_miesiac", "7");
    click("Gotowe");
    EXPECT_EQ(book().active_month(), (Month{2025, 7}));
}

TEST_F(YearOpening, AFailedOperationSaysSoAndTheWorkGoesOn)
{
    open_main_window();
    const struct {
        ErrorKind kind;
        const char* path;
        const char* message;
    } cases[] = {
        {ErrorKind::busy, "QAL.DBC", "Niestety nie udało się, spróbuj ponownie za kilka sekund..."},
        {ErrorKind::overflow, "", "Operacja nie została wykonana"},
        {ErrorKind::missing, "brak.qal", "brak.qal"},
        {ErrorKind::bad_path, "zła ścieżka", "zła ścieżka"},
        {ErrorKind::io, "pełny dysk", "pełny dysk"},
        {ErrorKind::read_only, "ROK.MEM", "Jeden z plików jest 'tylko do odczytu'"},
        {ErrorKind::bad_format, "wyciag.XLS", "Plik XLS ma błędny format"},
    };
    for (const auto& [kind, path, message] : cases) {
        // Thrown while the main window is open, which has to be in front again after each message.
        // An empty path is among the cases.
        throw_in_handler(Error(kind, "Powód.", path));
        expect_message(message);
        expect_window("main_qal");
    }
    // Refused access is reported as a passing notice and not in a message box, so it is looked for
    // in another place.
    throw_in_handler(Error(ErrorKind::denied, "Powód.", "QAL.DBC"));
    EXPECT_EQ(notices().last(), "Nie mogę otworzyć tabeli: [QAL.DBC]");
}

TEST_F(YearOpening, TheLibrarysOwnWordsGoToTheErrorLogAndNotIntoTheMessage)
{
    open_main_window();
    // The fourth argument holds the database library's own words. They belong in the log line,
    // after the reason and the file, and must be absent from the message.
    throw_in_handler(Error(ErrorKind::io, "Brak miejsca na dysku.", "QAL.DBC", "database or disk is full"));
    EXPECT_FALSE(expect_message("Brak miejsca na dysku.").text.contains("disk is full"));
    throw_in_handler(Error(ErrorKind::busy, "Baza danych jest zajęta.", "QAL.DBC", "database is locked"));
    expect_message("spróbuj ponownie");

    const QStringList lines = QString::fromUtf8(read_file(root_path("BLEDY.LOG"))).split("\r\n", Qt::SkipEmptyParts);
    // One line for each error, so the busy one is logged too, although its message only advises
    // trying again.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_THAT(lines[0], HasText("Brak miejsca na dysku. | QAL.DBC | database or disk is full"));
    EXPECT_THAT(lines[1], HasText("database is locked"));
}

TEST_F(YearOpening, AFaultOfTheProgramEndsItEvenFromWithinDialogs)
{
    open_main_window();
    open_fiscal_year_dialog();
    // An internal error counts as a fault of the program itself, so unlike the kinds above it must
    // end the program, even with a dialog open over the main window.
    throw_in_handler(Error(ErrorKind::internal, "Coś pękło."));
    EXPECT_EQ(message().title, "Uruchom program ponownie...");
    EXPECT_THAT(message().text, HasText("2025.03.14 10:00:00\nOrvane-QAL v.1.71z 2025.03.14\n"));
    screenshot("error_details");
    // Nobody answers the message; the time passing on the test clock is enough to end the program
    // and take the dialog with it.
    advance(9s);
    EXPECT_TRUE(has_ended());
    EXPECT_FALSE(is_open("def_rbl"));
    EXPECT_FALSE(file_exists(root_path("SCR.MEM")));
}

} // namespace
} // namespace qal
