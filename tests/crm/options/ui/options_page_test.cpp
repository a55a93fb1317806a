/*
 * Works the options page of the whole program over a small chart: removing journal lines by the
 * time they were entered, writing the contractor list, saving categories and descriptions,
 * clearing card repostings and checking companion folders. The tests type into the page and answer
 * its messages, then look at the book, the written files or the stored settings. Removing lines
 * does not put the balances right by itself; that takes a rebuild of the ledger afterwards.
 */
#include "crm/tasks/crm_categories.h"
#include "ledger/accounts.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "shell/settings/general_settings.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "support/outside.h"
#include "support/ui/bookkeeper_test.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QScrollArea>

namespace qal {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// The program over a small chart with a customer and a supplier.
class OptionsPage : public BookkeeperTest {
protected:
    OptionsPage()
    {
        // Accounts ending in 0000-000000 are heads of groups. Of the rest only 201-0001 and
        // 202-0001 get into the contractor list; the 200 accounts serve the card clean-up.
        const std::tuple<const char*, const char*, const char*> chart[] = {
            {"130-0000-000000", "Rachunek bieżący", "B"}, {"201-0000-000000", "Odbiorcy", "R"},
            {"201-0001-000000", "Żubr s.c.", "R"},        {"202-0000-000000", "Dostawcy", "R"},
            {"202-0001-000000", "Młyn & Syn", "R"},       {"401-0000-000000", "Zużycie materiałów", "W"},
            {"200-0000-000000", "Rozrachunki", "R"},      {"200-0001-000000", "Klient", "R"},
            {"200-9000-000000", "Karty płatnicze", "R"},  {"700-0000-000000", "Sprzedaż", "W"},
        };
        for (const auto& [number, description, kind] : chart)
            book().insert(KONTA, {.konto = Account(number), .rodzaj = kind, .opis = description});
        book().insert(ADR_KNT, {.konto = Account("201-0001-000000"), .nazwa_1 = "Żubr s.c.", .nip = "525-000-22-22"});
        book().insert(ADR_KNT, {.konto = Account("202-0001-000000"), .nazwa_1 = "Młyn & Syn"});
    }

    void open_options()
    {
        // A test may have posted documents first, with the main window still open; opening it
        // twice is avoided.
        is_open("main_qal") ? activate("main_qal") : open_main_window();
        click("Opcje dodatkowe");
    }

    // One document makes two journal lines of the same amount, so the counts in the tests go up by
    // two for each call.
    void post(const QString& number, const QString& amount)
    {
        open_station(1);
        type_header("PK", number);
        add_line("401", "WN", amount);
        add_line("130", "MA", amount);
        click("GOTOWE - ZAKSIĘGUJ");
        close_window();
    }

    // The account has to be in the chart, as the result of the search is used unchecked.
    Amount balance(const char* account) { return find_account(book(), Account(account))->saldo_wn; }
};

TEST_F(OptionsPage, RemovesWhatWasPostedInAMinuteAndTheRebuildKeepsTheRest)
{
    post("1", "100");
    // Without the step both documents would carry the same time, and the range below would take
    // four lines instead of two.
    advance(1min);
    post("2", "30");
    const QString second = now.text();
    open_options();
    fill("pole_od", second);
    // Both ends belong to the range, so a range of a single moment still finds the two lines
    // entered then.
    fill("pole_do", second);
    // The field may lie below the visible part of the page; scrolling brings it into the picture.
    run([&] { find<QScrollArea>("opcje_grupy").ensureWidgetVisible(&control("pole_do")); });
    screenshot("opcje_crm");
    click("Usuń");
    answer_yes("Dekretów do usunięcia: 2");
    expect_message("Pamiętaj o 'odtwórz księgę'...");
    EXPECT_EQ(book().rows(ZAPISY).count(), 2);

    click("Kartoteka");
    click("Dziennik zapisów");
    click("Odtwórz księgę");
    answer_yes("TO CHWILĘ POTRWA");
    // The balance is 100, not 130: the rebuild counts only the lines still live and does not bring
    // back the 30 that were removed.
    EXPECT_EQ(balance("401-0000-000000"), 100_zl);
}

TEST_F(OptionsPage, ANoLeavesTheJournalAlone)
{
    post("1", "100");
    open_options();
    fill("pole_od", "2025.01.01 00:00:00");
    // The range covers both lines, so the answer No is the one thing that keeps them.
    fill("pole_do", now.text());
    click("Usuń");
    answer_no("Dekretów do usunięcia: 2");
    EXPECT_EQ(book().rows(ZAPISY).count(), 2);

    fill("pole_do", "");
    click("Usuń");
    // An empty end of the range is refused before the question about removing is asked.
    expect_message("Podaj datę i godzinę...");
    EXPECT_EQ(book().rows(ZAPISY).count(), 2);
}

TEST_F(OptionsPage, WritesTheContractorListThatAnXmlReaderAccepts)
{
    open_options();
    click("generuj plik xml");
    expect_message("Plik: c:\\kontrah został wygenerowany...");
    const QByteArray xml = read_file(drive_c("kontrah"));
    EXPECT_EQ(run_tool("xmllint", {"--noout", drive_c("kontrah")}), "");
    EXPECT_TRUE(xml.contains("<konto>201-0001-000000</konto>"));
    EXPECT_TRUE(xml.contains("<nazwa_1>Młyn &amp; Syn</nazwa_1>"));
    EXPECT_EQ(xml.count("<qal>"), 2);

    // Clicking the customers' box switches them off, which leaves the one supplier.
    click("odbiorcy");
    click("generuj plik xml");
    expect_message("został wygenerowany");
    EXPECT_EQ(read_file(drive_c("kontrah")).count("<rodzaj>D</rodzaj>"), 1);
    // The second run replaces the file; had it been appended to, three elements would be found.
    EXPECT_EQ(read_file(drive_c("kontrah")).count("<qal>"), 1);
}

TEST_F(OptionsPage, AListThatCannotBeWrittenIsNotReportedWritten)
{
    // A folder that already bears the file's name makes the write fail, whatever the rights of the
    // user running the tests.
    make_folder(drive_c("kontrah"));
    open_options();
    click("generuj plik xml");
    const test::SeenMessage seen = expect_message_titled("Nic z tego...");
    EXPECT_TRUE(seen.text.contains("c:\\kontrah")) << seen.text.toStdString();
}

TEST_F(OptionsPage, SavesCategoriesAndDescriptionsInTheYearFolderForTheNextStart)
{
    open_options();
    // The sixth category is fixed and the seventh can be edited.
    EXPECT_TRUE(find<QLineEdit>("pole_kat6").isReadOnly());
    EXPECT_FALSE(find<QLineEdit>("pole_kat7").isReadOnly());
    fill("pole_kat7", "reklamacja");
    click("bt_kat");
    fill("pole_opst3", "Wyciąg bankowy");
    click("bt_opst");
    // Fields are numbered from 1 and the stored lists from 0, so field 7 is entry 6 and
    // description 3 is entry 2.
    EXPECT_EQ(load_settings<CrmCategories>(year_path()).op_kat[6], "reklamacja");
    EXPECT_EQ(load_settings<LineDescriptions>(year_path()).opst[2], "Wyciąg bankowy");
    // The category goes to the year's folder alone; the root's settings stay as they were.
    EXPECT_EQ(load_settings<CrmCategories>(root_path()).op_kat[6], "");

    open_main_window();
    // fun_crmk takes the number from 1, as on the page, and pads it to two places.
    EXPECT_EQ(fun_crmk(context().root_settings.crm_categories, 7), " [ 7]  reklamacja");
    EXPECT_EQ(context().root_settings.descriptions.opst[2], "Wyciąg bankowy");
}

// The clean-up hides behind a right click on the button that saves descriptions on a left click.
TEST_F(OptionsPage, TheCardCleanUpAnswersOnlyTheLoginThatTheYearNames)
{
    const auto sale = [&](int zapis, const char* konto, const char* strona) {
        book().insert(ZAPISY, {.rok = 2025,
                               .miesiac = 3,
                               .stanowisko = 1,
                               .pozycja = 1,
                               .zapis = zapis,
                               .symbol = "FV",
                               .kwota = 50_zl,
                               .konto = Account(konto),
                               .strona = Side(strona)});
    };
    // A sale with its card reposting: the customer is debited, then the card account is debited
    // and the customer credited, all with 50, as the clean-up demands.
    sale(1, "200-0001-000000", "WN");
    sale(2, "700-0000-000000", "MA");
    sale(3, "200-9000-000000", "WN");
    sale(4, "200-0001-000000", "MA");
    open_options();
    right_click("bt_opst");
    // For another login nothing happens at all, not even a refusal.
    EXPECT_FALSE(has_message());

    GeneralSettings general = load_settings<GeneralSettings>(year_path());
    EXPECT_EQ(general.std_kart_id, "HXLT");
    general.std_kart_id = login;
    // The page stays open while the setting changes, and the next right click already goes by the
    // new value.
    save_settings(year_path(), general);
    right_click("bt_opst");
    answer_yes("Czy mam usunąć przeksięgowania kart płatniczych z dokumentów sprzedaży?");
    EXPECT_EQ(expect_message("Pamiętaj o zrobieniu odtwarzania księgi...").title, "Usunąłem: 1, pominąłem: 0");
    EXPECT_EQ(book().rows(ZAPISY).count(), 2);
}

TEST_F(OptionsPage, TheCompanionFolderIsCheckedForTheCompanionUnderItsOwnLabel)
{
    make_folder(launch_path("kadry"));
    // Empty files are enough: the check goes by the names found in the folder, not by what the
    // files hold.
    for (const char* name : {"WUD.DBC", "PRAC.DBF"})
        replace_file(launch_path(QString("kadry/") + name), "");
    open_options();
    click("bt_cent");
    fill("pole_pth_cent2", launch_path("kadry"));
    EXPECT_EQ(text("lab_ok2"), "ok");
    fill("pole_ask_pth", launch_path("kadry"));
    // The same folder passes for one field and fails for the other, as each looks for its own
    // companion.
    EXPECT_EQ(text("lab_ok3"), "brak");
    fill("pole_ask_pth", QFileInfo(built_program("de_rar_eru")).path());
    EXPECT_EQ(text("lab_ok3"), "ok");
    // The result for the second field must not spill over to the label of the first.
    EXPECT_EQ(text("lab_ok2"), "ok");
}

} // namespace
} // namespace qal
