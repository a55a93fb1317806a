/*
 * Covers how the converter's window behaves around a run: the values it opens with, when its
 * button is enabled, when it closes and what it keeps. The successful sheet run closes the window
 * and stores its source path. The runs that fail or write nothing leave the window open, the
 * posting folder empty and no IMP.MEM, so a user can correct the fields and try again.
 */
#include "converter_test.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ConverterWindow : public ConverterTest {};

TEST_F(ConverterWindow, TurnsAnInvoiceSheetIntoDailyFilesThatPostToTheSheetsTotals)
{
    book().insert(KONTA, {.konto = Account("201-8888-000000"), .opis = "Odbiorcy bez NIP"});
    copy_source("faktury_typ1.xls", "zrodla");
    open_converter();
    EXPECT_EQ(text("pole_folder"), R"(c:\dekrety)");
    EXPECT_EQ(text("pole_od"), "2025.03.01");
    // The files generated below are named for 14 and 15 March, although the period shown ends on
    // the 13th.
    EXPECT_EQ(text("pole_do"), "2025.03.13");
    EXPECT_EQ(text("pole_odb"), "201-0000");
    EXPECT_FALSE(is_enabled("bt_gen"));

    // Typed in capitals while the copied file has a name in small letters: drive c: finds it
    // regardless of case, and the setting keeps the path as typed.
    fill("pole_plk", R"(c:\zrodla\FAKTURY_TYP1.XLS)");
    advance(std::chrono::seconds(1));
    EXPECT_TRUE(is_enabled("bt_gen"));
    screenshot("converter_type1");
    click("bt_gen");
    const auto done = expect_message("Dekrety zostały wygenerowane...");
    EXPECT_EQ(done.title, "Gotowe...");
    EXPECT_THAT(done.text.toStdString(), testing::HasSubstr("Faktur bez poprawnej daty (pominiętych): 1."));
    EXPECT_FALSE(is_open("Przygotowanie dekretów dla QAL"));
    EXPECT_EQ(load_settings<SourceSettings>(year_path()).imp_plk, R"(c:\zrodla\FAKTURY_TYP1.XLS)");

    EXPECT_THAT(listed(), ElementsAre("FU250314.QAL", "FU250315.QAL"));
    post("FU250314.QAL");
    post("FU250315.QAL");
    // post() agrees to delete its source file, so a posted file also leaves the list.
    EXPECT_THAT(listed(), IsEmpty());
    // The dated invoices' gross on the debit side, their net and VAT on the credit side.
    EXPECT_EQ(journal_totals(), std::pair(565.70_zl, 565.70_zl));
    const auto created = book().rows(adr_knt1).key(Account("201-0001-000000")).first();
    ASSERT_TRUE(created);
    // nip_0 holds the tax number as bare digits, without separators.
    EXPECT_EQ(created->nip_0, "6340012233");
}

TEST_F(ConverterWindow, StaysOpenAfterAnUnreadableSheetAndForgetsWhatWasTypedOnCancel)
{
    make_folder(drive_c("zrodla"));
    // The file exists, which is enough to enable the button; that it is no workbook comes out only
    // when the run reads it.
    replace_file(drive_c("zrodla/zle.xls"), "to nie jest arkusz");
    open_converter();
    fill("pole_plk", R"(c:\zrodla\zle.xls)");
    fill("pole_odb", "203");
    advance(std::chrono::seconds(1));
    click("bt_gen");
    EXPECT_EQ(expect_message("Plik XLS ma błędny format").title, "Nic z tego...");
    expect_window("Przygotowanie dekretów dla QAL");
    EXPECT_THAT(list_files(drive_c("Dekrety")), IsEmpty());

    // A file that goes away disables the button at the next second.
    remove_file(drive_c("zrodla/zle.xls"));
    advance(std::chrono::seconds(1));
    EXPECT_FALSE(is_enabled("bt_gen"));

    click("Rezygnacja");
    EXPECT_FALSE(file_exists(year_path("IMP.MEM")));
    click("importuj dane");
    // The window opens with the default again, not with the "203" typed before the cancel.
    EXPECT_EQ(text("pole_odb"), "201-0000");
    EXPECT_EQ(text("pole_plk"), "");
    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("Przygotowanie dekretów dla QAL"));
}

TEST_F(ConverterWindow, ShowsTheSalesAccountsOfTheSheetAndOfTheXmlInvoicesAsOne)
{
    open_converter();
    fill("pole_odb", "203-0000");
    click("Typ - 10");
    // The value goes from page 1 to page 10 here and from page 10 to page 1 below, so neither page
    // may keep a copy of its own.
    EXPECT_EQ(text("pole_odb10"), "203-0000");
    fill("pole_netto10", "703-0000-000000");
    click("Typ - 1");
    EXPECT_EQ(text("pole_netto"), "703-0000-000000");
}

TEST_F(ConverterWindow, SaysSoAndStaysOpenWhenARunWritesNoFile)
{
    make_folder(drive_c("typ6"));
    // Dated year first, the one invoice has no date.
    replace_file(drive_c("typ6/rep_bez_dat.csv"),
                 "id,nr,data,dv,nazwa,adres,kod,miasto,st,opis,nip,netto,vat,brutto\r\n"
                 "1,FZ 1,2025-03-14,,Hurt,Polna 1,00-950,Warszawa,23,,111,100.00,23.00,123.00\r\n");
    open_converter();
    click("Typ - 6");
    fill("pole_pth6", R"(c:\typ6)");
    choose("pole_lista6", "rep_bez_dat.csv");
    advance(std::chrono::seconds(1));
    click("bt_gen6");
    // The one invoice was skipped, so there is nothing to write. The message must still carry the
    // count of skipped invoices, which tells the user why.
    const auto said = expect_message("nie zapisano żadnego pliku z dekretami");
    EXPECT_EQ(said.title, "Nic z tego...");
    EXPECT_THAT(said.text.toStdString(), testing::HasSubstr("bez poprawnej daty (pominiętych): 1"));
    expect_window("Przygotowanie dekretów dla QAL");
    EXPECT_THAT(list_files(drive_c("Dekrety")), IsEmpty());
    // The folder is not kept either, as no posting file came of the run.
    EXPECT_FALSE(file_exists(year_path("IMP.MEM")));
}

} // namespace
} // namespace qal
