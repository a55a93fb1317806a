/*
 * Covers the console's forms and commands that work on the family's shared tables and on
 * contractor cards: the list of firm folders, the contractor picker and the contractor import.
 * Adding a folder writes a row to the family store, makes the folder on disk and turns it into the
 * working root once the form is left. The open book stays in place until it is closed. Several
 * tests take away disk space or write access for the length of a block and then check that nothing
 * was half done.
 */
#include "dormant/ui/dormant_console.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "shell/family/family_store.h"
#include "shell/family/firm_folders.h"
#include "shell/tables/chart.h"
#include "support/unwritable.h"

namespace qal {
namespace {

using testing::ElementsAre;

class FamilyWindows : public DormantConsole {
protected:
    // Opens the store afresh on each call, so it shows what was really saved and not what the form
    // still holds. A row reads as name, folder and first address line.
    QStringList listed()
    {
        QStringList rows;
        for (const FirmFolder& row : FamilyStore(root_path()).rows(FOLD).all())
            rows << row.nazwa + " | " + row.folder + " | " + row.adres_1;
        return rows;
    }
};

TEST_F(FamilyWindows, TheFolderListMakesListsCorrectsAndDropsFolders)
{
    install([](Installation& installation) { installation.line_biuro = true; });
    open_console();
    execute("new_fold");
    expect_window("new_fold");
    EXPECT_FALSE(is_visible("Zapisz zmiany"));
    click("Nowe QAL");
    // The trailing backslash is dropped before storing, as the expected list shows.
    fill("pole_folder", launch_path("biuro/Firma1\\"));
    fill("pole_nazwa", "Kowalski");
    fill("pole_nazwa1", "ul. Polna 1");
    click("Gotowe");
    EXPECT_FALSE(is_enabled("Nowe QAL"));
    // Only biuro/Firma1 is listed, yet its parent is refused as taken. Firma10 merely begins with
    // the same letters as the listed path and is accepted next.
    fill("pole_folder", launch_path("biuro"));
    click("Gotowe");
    expect_message_titled("Taki folder już istnieje - wciśnij ENTER...");
    fill("pole_folder", launch_path("biuro/Firma10"));
    fill("pole_nazwa", "Nowak");
    click("Gotowe");
    screenshot("new_fold");
    // The address was typed once; the form keeps it for the next folder, so both rows carry it.
    EXPECT_THAT(listed(), ElementsAre("Kowalski | " + launch_path("biuro/Firma1") + " | ul. Polna 1",
                                      "Nowak | " + launch_path("biuro/Firma10") + " | ul. Polna 1"));
    EXPECT_TRUE(folder_exists(launch_path("biuro/Firma10")));

    double_click_row("Grid1", 0);
    EXPECT_TRUE(is_visible("Zapisz zmiany"));
    EXPECT_FALSE(is_visible("Gotowe"));
    fill("pole_nazwa", "Kowalska");
    // While a row is being corrected the folder field has no effect: the new name is saved and the
    // old path stays.
    fill("pole_folder", "/gdzie/indziej");
    click("Zapisz zmiany");
    EXPECT_EQ(listed().at(0), "Kowalska | " + launch_path("biuro/Firma1") + " | ul. Polna 1");
    double_click_row("Grid1", 1);
    click("Usuń z listy");
    answer_no("Na pewno chcesz go usunąć?");
    EXPECT_EQ(listed().size(), 2);
    click("Usuń z listy");
    answer_yes("Na pewno chcesz go usunąć?");
    EXPECT_EQ(listed().size(), 1);
    // Removal takes the row off the list only; the folder and its contents remain on disk.
    EXPECT_TRUE(folder_exists(launch_path("biuro/Firma10")));
    click("Koniec");
    // The working root is Firma10 even though it is no longer listed.
    EXPECT_THAT(text("line_old"), HasText("p_main = " + launch_path("biuro/Firma10")));
    EXPECT_EQ(context().root.p_main, launch_path("biuro/Firma10"));
}

TEST_F(FamilyWindows, TheNewFolderIsTheWorkingRootOfTheRestOfTheRun)
{
    const QString firm = launch_path("biuro/Firma2");
    // The folder exists beforehand and holds a year, which shows that an existing folder can be
    // entered and that its years are picked up, here 2024.
    make_folder(firm + "/2024");
    open_console();
    execute("new_fold");
    click("Nowe QAL");
    fill("pole_folder", firm);
    click("Gotowe");
    click("Koniec");
    EXPECT_EQ(answer(), "p_main = " + firm);
    EXPECT_EQ(context().root.p_main, firm);
    EXPECT_THAT(context().root.tb_lata, ElementsAre(2024));
    EXPECT_EQ(context().folder(), year_path()) << "the open book stays where it is";

    // The family's tables are now those of the new root, which lists no folder yet.
    execute("new_fold");
    expect_window("new_fold");
    EXPECT_EQ(grid_rows("Grid1").size(), 0);
    click("Koniec");
    // The first click closes the folder list and the second the console. Only then, with the book
    // closed, does the current folder move to the new root.
    click("Koniec");
    expect_window("sys_menu");
    EXPECT_EQ(context().folder(), firm);
    choose_year(2024);
    // The year is offered because its folder exists, although it has no book inside. The path in
    // the title proves that it was looked up under the new root.
    EXPECT_THAT(answer_no("W folderze roku 2024 nie ma księgi.").title, HasText(firm + "/2024"));
}

TEST_F(FamilyWindows, AFolderThatTheDiskDoesNotTakeIsReportedWithTheStoresName)
{
    // Opens the store once while there is still room, so the failure below does not fall on its
    // first opening.
    FamilyStore{root_path()};
    open_console();
    execute("new_fold");
    click("Nowe QAL");
    fill("pole_folder", launch_path("biuro"));
    {
        // No space is left for as long as this object lives. The message has to be met inside the
        // block, while the list is read after it.
        const auto full = disk_of(0);
        click("Gotowe");
        EXPECT_THAT(expect_message("RODZINA.DBC").text, HasText(root_path()));
    }
    EXPECT_THAT(listed(), ElementsAre());
    click("Koniec");
    // A folder that could not be added must not become the working root, so the answer does not
    // mention it.
    EXPECT_THAT(answer(), testing::Not(HasText("p_main")));
}

TEST_F(FamilyWindows, AnAdditionCorrectionOrRemovalThatTheDiskDoesNotTakeIsRefusedWithTheStoresName)
{
    open_console();
    execute("new_fold");
    click("Nowe QAL");
    fill("pole_folder", launch_path("biuro/Firma1"));
    fill("pole_nazwa", "Kowalski");
    click("Gotowe");
    {
        const auto full = disk_of(0);
        // Neither Firma2 nor oddzial exists yet. The check after the block makes sure that the
        // refused addition leaves not even the parent folder behind.
        fill("pole_folder", launch_path("biuro/Firma2/oddzial"));
        click("Gotowe");
        EXPECT_THAT(expect_message("Nie można zapisać zmiany").text, HasText("RODZINA.DBC"));
        double_click_row("Grid1", 0);
        fill("pole_nazwa", "Kowalska");
        click("Zapisz zmiany");
        EXPECT_THAT(expect_message("Nie można zapisać zmiany").text, HasText("RODZINA.DBC"));
        click("Usuń z listy");
        answer_yes("Na pewno chcesz go usunąć?");
        EXPECT_THAT(expect_message("Nie można zapisać zmiany").text, HasText("RODZINA.DBC"));
    }
    expect_window("new_fold");
    EXPECT_THAT(listed(), ElementsAre("Kowalski | " + launch_path("biuro/Firma1") + " | "));
    EXPECT_FALSE(folder_exists(launch_path("biuro/Firma2")));
    // The form still holds the name typed before the refusal, so with room on the disk a second
    // click saves it without retyping.
    click("Zapisz zmiany");
    EXPECT_THAT(listed(), ElementsAre("Kowalska | " + launch_path("biuro/Firma1") + " | "));
    click("Koniec");
}

TEST_F(FamilyWindows, TheSparePickerSeeksByAccountOrTaxNumberAndWalksTheCardsThatHoldAText)
{
    // The cards are inserted directly, so the tax number is given twice: as written and as bare
    // digits.
    book().insert(ADR_KNT, {.konto = Account("201-0001-000000"),
                            .nazwa_1 = "Młyn Kowalski",
                            .nip = "526-000-12-46",
                            .nip_0 = "5260001246"});
    book().insert(ADR_KNT, {.konto = Account("201-0002-000000"),
                            .nazwa_1 = "Piekarnia",
                            .nazwa_3 = "Kowalskiego 2",
                            .nip = "777",
                            .nip_0 = "777"});
    book().insert(ADR_KNT, {.konto = Account("202-0001-000000"), .nazwa_1 = "Hurt", .nip = "111", .nip_0 = "111"});
    open_console();
    const auto pick = [&] {
        fill("pole_line", "get_kli_klasa");
        click("Wykonaj");
        expect_window("get_kli");
    };
    pick();
    EXPECT_EQ(title(), "Znajdź kontrahenta");
    // The search follows the typing, without a button. Dots and dashes do not count: 526.000.12
    // gives 52600012, the beginning of 5260001246.
    fill("pole_seek", "526.000.12");
    EXPECT_EQ(text("pole_konto"), "201-0001-000000");
    fill("pole_seek", "202-0001-0");
    EXPECT_EQ(text("pole_nazwa_1"), "Hurt");
    fill("pole_seek", "kowalsk");
    // Case is ignored and the other name lines are searched too: Piekarnia is found by its third
    // line. After the last match two clicks show an empty card, and the fifth click starts again
    // from the first.
    const char* walk[] = {"Młyn Kowalski", "Piekarnia", "", ""};
    for (const char* found : walk) {
        click("szukaj");
        EXPECT_EQ(text("pole_nazwa_1"), found);
    }
    click("szukaj");
    EXPECT_EQ(text("pole_nazwa_1"), "Młyn Kowalski");
    screenshot("get_kli_klasa");
    click("Rezygnacja");
    EXPECT_THAT(text("line_old"), HasText("Rezygnacja."));

    pick();
    // Accepting a search that found nothing returns a card of empty fields, unlike Rezygnacja,
    // which is answered as such.
    fill("pole_seek", "999");
    click("OK");
    EXPECT_THAT(text("line_old"), HasText(" |  |  |  |  | "));
    pick();
    fill("pole_seek", "777");
    click("OK");
    EXPECT_THAT(text("line_old"), HasText("201-0002-000000 | Piekarnia |  | Kowalskiego 2 |  | 777"));
}

TEST_F(FamilyWindows, TheContractorImportNamesTheRegisterThatItCannotWrite)
{
    const QString centre = launch_path("centrala");
    make_folder(centre);
    // The file is empty, so nothing but its presence can matter to the import.
    replace_file(centre + "/JOX.DBC", "");
    DataTable cards;
    cards.fields = {{"kod", FieldType::number, 6, 0}, {"nazwa", FieldType::text, 40, 0}};
    write_dbf(centre + "/ODBIORCY.DBF", cards);
    write_dbf(centre + "/DOSTAWCY.DBF", cards);
    make_folder(launch_path("wymiana"));
    replace_file(launch_path("wymiana/AB001.KOV"), "5\tNowy\n");
    open_console();
    context().settings.general.std_cent_pth = centre;
    {
        // The lock is set on the parent folder, and the registers in centrala below it become
        // unwritable too.
        const auto no_writing = read_only(launch_path());
        execute("imp_kov " + launch_path("wymiana"));
        EXPECT_THAT(answer(), HasText("Pominięte pliki (zostały na miejscu):\nAB001.KOV - "));
        EXPECT_THAT(answer(), HasText(centre + "/ODBIORCY.DBF"));
    }
    EXPECT_TRUE(file_exists(launch_path("wymiana/AB001.KOV")));
    // The skipped file was left in place, so repeating the same command is enough. This time it is
    // read and AB001.KO$ appears beside the registers' new data.
    EXPECT_EQ(run("imp_kov " + launch_path("wymiana")), "Wczytane pliki: AB001.KOV");
    EXPECT_TRUE(file_exists(launch_path("wymiana/AB001.KO$")));
}

} // namespace
} // namespace qal
