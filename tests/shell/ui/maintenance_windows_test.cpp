#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "shell/settings/settlement_settings.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "support/ui/program_test.h"

namespace qal {
namespace {

using namespace std::chrono_literals;

class MaintenanceWindows : public ProgramTest {
protected:
    void choose(const QString& tool, const QString& year = "1 - QAL 2025")
    {
        menu({"Narzędzia pomocnicze", "Weryfikacja struktury programu", tool, year});
    }

    /// Wipes the page of the symbols, which every opening reads, and returns the damaged file.
    QByteArray damage_the_book()
    {
        book().insert(KONTA, {.konto = Account("100-0000-000000")});
        start();
        const auto number = [&](const char* query) {
            const Book whole(year_path());
            Statement row = whole.sql(query);
            row.next();
            return int(row.whole(0));
        };
        const int size = number("SELECT page_size FROM pragma_page_size");
        const int page = number("SELECT rootpage FROM sqlite_schema WHERE name='SYMBOLE'");
        QByteArray content = read_file(year_path("QAL.DBC"));
        content.replace((page - 1) * size, size, QByteArray(size, '\xFF'));
        replace_file(year_path("QAL.DBC"), content);
        return content;
    }

    void open_console()
    {
        save_settings(year_path(), GeneralSettings{.std_kons_id = login});
        open_main_window();
        click("Opcje dodatkowe");
        right_click("zmień / blokuj");
        type("TUP REL\n\n");
    }

    void execute(const QString& line)
    {
        fill("pole_line", line);
        click("Wykonaj");
    }

    void expect_end_after_damage()
    {
        expect_message_titled("Zamykanie po awarii...");
        EXPECT_TRUE(has_ended());
    }

    /// Saves this year's interest table with a rate period of its own and a footer of its own.
    InterestSettings correct_the_interest_periods()
    {
        InterestSettings corrected;
        corrected.periods[8].ods_do = "2023.10.04"_date;
        corrected.periods[0] = {"2023.10.05"_date, "2099.12.31"_date, Decimal<2>::from_units(1125)};
        corrected.ods_stp = "na rachunek 12 3456";
        save_settings(year_path(), corrected);
        return corrected;
    }

    /// The year's table has the periods of `corrected` and the program's own footer.
    void expect_periods_taken(const InterestSettings& corrected, const QString& year)
    {
        const InterestSettings taken = load_settings<InterestSettings>(root_path(year));
        for (size_t row = 0; row < taken.periods.size(); ++row) {
            const auto& [from, to, rate] = taken.periods[row];
            EXPECT_EQ(std::tie(from, to, rate), std::tie(corrected.periods[row].ods_od, corrected.periods[row].ods_do,
                                                         corrected.periods[row].ods_pr))
                << row;
        }
        EXPECT_EQ(taken.ods_stp, InterestSettings().ods_stp);
    }
};

TEST_F(MaintenanceWindows, ADamagedBookIsRepairedAndTheDamagedFileKept)
{
    const QByteArray damaged = damage_the_book();
    choose_year();
    screenshot("napraw");
    answer_yes("czy mam spróbować dokonać naprawy?");
    EXPECT_THAT(expect_message("został naprawiony").text, HasText("z tabel: SYMBOLE"));
    expect_end_after_damage();
    EXPECT_TRUE(read_file(list_files(year_path(), "QAL_*.DBC").at(0).path) == damaged);

    open_main_window();
    EXPECT_EQ(book().rows(KONTA).count(), 1);
}

TEST_F(MaintenanceWindows, ADamagedBookStaysAsItIsUnlessItCanBeRepaired)
{
    const QByteArray damaged = damage_the_book();
    choose("Struktura baz danych");
    answer_yes("mogę rozpocząć?");
    answer_no("czy mam spróbować dokonać naprawy?");
    expect_end_after_damage();

    const Book another_copy(year_path());
    start();
    choose_year();
    answer_yes("czy mam spróbować dokonać naprawy?");
    expect_message("Naprawa nie powiodła się");
    expect_end_after_damage();
    EXPECT_TRUE(read_file(year_path("QAL.DBC")) == damaged);
}

TEST_F(MaintenanceWindows, EachToolWorksOnTheYearChosenOrForced)
{
    make_folder(root_path("2024"));
    start();
    choose("Pliki indeksowe", "2 - QAL 2024");
    expect_message_titled("Ta opcja nie wystarczy");
    choose("Struktura baz danych", "2 - QAL 2024");
    advance(10s);
    EXPECT_FALSE(Book::exists(root_path("2024")));

    replace_file(root_path("2024.TXT"), "");
    choose("Porządkowanie wewnętrzne");
    answer_yes("Wymuszono rok: 2024");
    answer_yes("rok księgi - 2024");
    expect_message_titled("Gotowe...");
    EXPECT_TRUE(has_ended());
    EXPECT_TRUE(Book::exists(root_path("2024")));
}

TEST_F(MaintenanceWindows, ANewYearDeclinedOrLeftUnansweredLeavesNoFolderAndTheWorkGoesOn)
{
    start();
    for (const bool answered : {true, false}) {
        menu({"Narzędzia pomocnicze", "Otwarcie nowego roku księgi"});
        click("Otwórz");
        if (answered)
            answer_no("rok księgi - 2026");
        else
            advance(10s);
        expect_message("Księga roku 2026 nie została założona.");
        EXPECT_FALSE(has_ended());
        EXPECT_FALSE(folder_exists(root_path("2026")));
    }
}

TEST_F(MaintenanceWindows, ANewYearTakesTheInterestPeriodsOfTheYearBefore)
{
    const InterestSettings corrected = correct_the_interest_periods();
    start();
    menu({"Narzędzia pomocnicze", "Otwarcie nowego roku księgi"});
    click("Otwórz");
    answer_yes("rok księgi - 2026");
    expect_message_titled("Gotowe...");

    expect_periods_taken(corrected, "2026");
}

TEST_F(MaintenanceWindows, ABookMadeInAYearFolderWithoutOneTakesTheInterestPeriodsOfTheYearBefore)
{
    // As a new year whose book could not be built leaves its folder, to be offered a book on the next start.
    const InterestSettings corrected = correct_the_interest_periods();
    make_folder(root_path("2026"));
    start();
    choose_year(2026);
    answer_yes("W folderze roku 2026 nie ma księgi.");
    expect_message("Operacja zakończona, uruchom program ponownie...");

    expect_periods_taken(corrected, "2026");
}

TEST_F(MaintenanceWindows, TheConsoleOpensOnlyForItsUserAndClosesTheBook)
{
    open_main_window();
    click("Opcje dodatkowe");
    right_click("zmień / blokuj");
    expect_window("main_qal");

    open_console();
    for (const char* line : {"UPDATE SYMBOLE SET numer=7 WHERE symbol='PK'", "SELECT nazwisko FROM KODY", "bzdura"})
        execute(line);
    EXPECT_THAT(text("line_old"), HasText("Nowak"));
    screenshot("com_line");
    execute("blokada");
    expect_message_titled("OPCJA CHWILOWO NIEDOSTĘPNA !!!");
    click("Koniec");

    expect_window("sys_menu");
    EXPECT_FALSE(context().open_book);
    EXPECT_EQ(book().rows(symbole).key("PK").first()->numer, 7);
}

TEST_F(MaintenanceWindows, TheConsolePacksAndSortsOnlyABookThatItHasAlone)
{
    book().remove(KONTA, book().insert(KONTA, {.konto = Account("100-0000-000000")}));
    open_console();
    {
        const Book another_copy(year_path());
        execute("pack_dat");
        answer_yes("Jesteś gotów?");
        EXPECT_THAT(text("line_old"), HasText("używana przez inną kopię"));
    }
    execute("pack_dat");
    press(Qt::Key_Return);
    EXPECT_EQ(book().rows(KONTA).with_deleted().count(), 1);
    execute("pack_dat");
    answer_yes("Jesteś gotów?");
    EXPECT_EQ(book().rows(KONTA).with_deleted().count(), 0);

    execute("DROP INDEX ix_konta2");
    execute("one_sort konta");
    expect_message("sortuję KONTA wg konta");
    expect_message("sortuję KONTA wg konta2");
    execute("SELECT 'indeksy:' || count(*) FROM sqlite_schema WHERE name LIKE 'ix_konta%'");
    EXPECT_THAT(text("line_old"), HasText("indeksy:2"));
    click("Koniec");
}

TEST_F(MaintenanceWindows, TheConsoleReachesTheFamilysLibrary)
{
    book().insert(ADR_KNT, {.konto = Account("201-0000-000001"), .nazwa_1 = "Odbiorca"});
    book().insert(ADR_KNT, {.konto = Account("202-0000-000001"), .nazwa_1 = "Młyn S.A."});
    write_settings_values(root_path("KONTO.MEM"), {{"kk_regon", QString("123")}});
    write_settings_values(year_path("FONTY.MEM"), {{"men_font_2", QString("Serif")}});
    make_folder(drive_c());
    write_settings_values(drive_c("VEK.MEM"), {{"has_status", QString("X")}});
    open_console();
    const std::pair<QString, QString> answers[]{
        {"?", "rej_jpk"},
        {"slownie 21000", "dwadzieściajeden tysięcy"},
        {"check_kolor 12", "0,128,128"},
        {"init_kolor", "0,0,0 | 255,255,0 | 0,0,0 | 255,0,0 | 255,255,255 | 0,255,0"},
        {"init_font", R"("Arial",14 | "Serif",18)"},
        {"konto_mem", "kk_regon = 123"},
        {"user_mem", "has_status = X"},
        {"one_sort nic", "Nie ma takiej tabeli"},
    };
    for (const auto& [line, answer] : answers) {
        execute(line);
        EXPECT_THAT(text("line_old"), HasText(answer));
    }
    EXPECT_TRUE(context().user.is_administrator());

    execute("err_fix 109");
    expect_message("Record cannot be locked.");
    execute("short_info Zapisano");
    EXPECT_EQ(text("pole_info"), "Zapisano");
    screenshot("short_info");
    advance(6s);
    for (const char* list : {"hist_zam", "dostawcy", "show_short_dst"}) {
        execute(list);
        expect_window(list);
        screenshot(list);
        close_window();
    }

    execute("comm_line");
    type("tup rel\n\n");
    expect_window("comm_line");
    execute("sum_16 A");
    EXPECT_EQ(text("line_old"), "sum_16 A\n58E5");
    screenshot("comm_line");
    click("Koniec");
    click("Koniec");
}

} // namespace
} // namespace qal
