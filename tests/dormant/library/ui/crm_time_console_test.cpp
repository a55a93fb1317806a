/*
 * Types commands into the console and compares the answers it prints, covering hour arithmetic,
 * code groups, the attendance register and account balances. The fixture's helper runs pairs of
 * command and answer strictly in order, so a later pair may rest on what an earlier one stored.
 * Accounts go into the book before the console opens, and time moves by explicit steps.
 */
#include "dormant/ui/dormant_console.h"
#include "shell/family/attendance.h"
#include "shell/family/family_store.h"
#include "shell/tables/chart.h"

#include <gmock/gmock.h>

namespace qal {
namespace {

class CrmTimeConsole : public DormantConsole {
protected:
    /// Runs each line in turn and compares its answer.
    void expect_answers(std::initializer_list<std::pair<QString, QString>> lines)
    {
        // A mismatch does not stop the loop, so the first failing command may be the cause of
        // those reported after it.
        for (const auto& [line, answer] : lines)
            EXPECT_EQ(run(line), answer) << line.toStdString();
    }
};

using namespace std::chrono_literals;

TEST_F(CrmTimeConsole, TheFamilysNamesAndHourArithmeticAnswerByName)
{
    open_console();
    // Adding the minutes to 22:40 30 and to 21:40 90 gives 23:10 both times, yet the answers
    // differ, so the result depends on the starting hour and not on the sum alone. From 8:00:00 to
    // 9:45:00 is 1 h 45 min, hence 1.75.
    expect_answers({
        {"def_kat 3", "oferta"},
        {"def_kat 99", "brak definicji -     99"},
        {"def_skat 8", "mailing"},
        {"new_godz \"  :  \" 90", "07:30"},
        {"new_godz 22:40 30", "07:10"},
        {"new_godz 21:40 90", "06:00"},
        {"dif_time \"2025.03.14 08:00\" \"2025.03.14 10:05\"", "po terminie - godzin: 2 minut: 5"},
        {"count_godz 8 0 0 9 45 0", "1.75"},
        {"test_first_c \"\" \"2025.03.14 09:00\" \"\" 2025.03.14", "tak"},
        {"test_first_c \"\" \"\" \"\" 2025.03.14", "nie"},
        {"dif_time wczoraj dziś", "Błąd: oczekiwano daty i godziny \"RRRR.MM.DD GG:MM\"."},
    });
}

TEST_F(CrmTimeConsole, CodeGroupsStartEmptyAndPlaceACodeOnceFilled)
{
    open_console();
    // The order matters: ABC123 finds nothing until slot 7 holds a text beginning with ABC. A slot
    // number without a text only shows the slot.
    expect_answers({
        {"cnv_kls ABC123", ""},
        {"kls 7", "kls_7 = \"\""},
        {"kls 7 ABC - klasa", "kls_7 = \"ABC - klasa\""},
        {"kls 51 X", "Zmienne kls_ mają numery od 1 do 50."},
        {"cnv_kls ABC123", "ABC - klasa"},
        {"cnv_nzw ABC123", ""},
        {"nzw 11 ABX", "nzw_11 = \"ABX\""},
        {"cnv_nzw ABX", "ABX"},
    });
}

TEST_F(CrmTimeConsole, TheAttendanceRegisterRefusesForFiveSecondsAndListsTheDay)
{
    open_console();
    execute("rej_ob O");
    expect_message("Żeby WYJŚĆ należy najpierw WEJŚĆ");
    EXPECT_EQ(answer(), "Żeby WYJŚĆ należy najpierw WEJŚĆ");
    EXPECT_EQ(run("rej_ob I"), "Wejście: 2025.03.14 10:00:00");
    // Half a minute after the entry is too soon, and the refused attempt does not restart the
    // wait: the next 30 seconds complete exactly one minute, which is enough.
    advance(30s);
    execute("rej_ob o");
    expect_message("Pomiędzy zapisami tego samego użytkownika musi upłynąć co najmniej jedna minuta");
    advance(30s);
    EXPECT_EQ(run("rej_ob O"), "Wyjście: 2025.03.14 10:01:00");
    EXPECT_EQ(run("rej_ob X"), "Rodzaj zapisu to I (wejście) albo O (wyjście).");
    EXPECT_EQ(run("ref_ob"), "Użytkownik | Wejście | Wyjście\nAnna Nowak | 10:00:00 | \nAnna Nowak |  | 10:01:00");
    EXPECT_EQ(run("admin_opc"),
              "Użytkownik | Rodzaj | Czas\nANNA | I | 2025.03.14 10:00:00\nANNA | O | 2025.03.14 10:01:00");
    // Only the two accepted entries are stored; the refused ones leave no row.
    EXPECT_EQ(FamilyStore(root_path()).rows(OBECNOSC).all().size(), 2u);
}

TEST_F(CrmTimeConsole, AnAccountsBalanceStandsOnItsSideInThePicture)
{
    book().insert(KONTA, {.konto = Account("201-0001-000001"), .sal_new_wn = 1234567.5_zl, .sal_new_ma = 0.25_zl});
    book().insert(KONTA, {.konto = Account("202-0001-000001"), .sal_new_ma = 99_zl});
    open_console();
    // 1,234,567.50 less 0.25 leaves 1,234,567.25 on the WN side. Amounts are padded to sixteen
    // characters, but an account that was not inserted answers with a bare 0.00.
    EXPECT_EQ(run("pok_saldo 201-0001-000001"), "    1,234,567.25 WN");
    EXPECT_EQ(run("pok_saldo 202-0001-000001"), "           99.00 MA");
    EXPECT_EQ(run("pok_saldo 203-0001-000001"), "0.00");
}

} // namespace
} // namespace qal
