/*
 * Drives the converter page from a chosen export to posted entries, with the conversion done by a
 * separate program. The page starts that program, reads the answer it leaves in the temp_qv
 * folder, shows the rows for correction and writes one file for each day. Small shell scripts
 * stand in for the program where a test needs it to stay silent or to prove that it did not run.
 * Whether it may run depends on two folders, the program's own in companions and the one in the
 * settings.
 */
#include "converter_test.h"

#include "exchange/sources/converted_exports.h"
#include "platform/files/dbf.h"
#include "shell/contractor_cards.h"
#include "support/outside.h"

#include <QFile>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ConverterCompanion : public ConverterTest {
protected:
    ConverterCompanion()
    {
        copy_source("typ8/rejestr_2025_03.txt", "typ8");
        book().insert(KONTA, {.konto = Account("221-0000-000000"), .opis = "VAT"});
    }

    /// Opens the page with the converter looked for in `companions`.
    void choose_export(const QString& companions)
    {
        open_converter();
        // The setting changes after the page has opened, so the page must look it up when
        // generating and not keep an earlier value.
        context().settings.general.std_ask_pth = companions;
        click("Typ - 8");
        fill("pole_pth8", R"(c:\typ8)");
        choose("pole_lista8", "rejestr_2025_03.txt");
        advance(std::chrono::seconds(1));
    }
};

TEST_F(ConverterCompanion, TurnAnExportThroughTheConverterIntoAFileADayAfterTheUserHasLookedItOver)
{
    book().insert(KONTA, {.konto = Account("202-0005-000000"), .opis = "Stary Klient"});
    // The card's name differs from the account's description, so the check of nazwa_1 below shows
    // which of the two was used.
    store_card(book(), {.konto = Account("202-0005-000000"),
                        .nazwa_1 = "Stary Klient S.A.",
                        .nazwa_3 = "00-001 Warszawa",
                        .nip = "777-000-11-22"});
    choose_export(built_program({}));
    screenshot("converter_type8");
    click("bt_gen8");

    expect_window("trg_edit");
    // The correction is made before the window closes, because only closing it lets the files be
    // written. The new number must then reach the journal.
    click_cell("grid1", 0, "dokument");
    type("FV/1A/2025\n");
    screenshot("converter_type8_rows");
    close_window();
    // The title carries the number of files written, here one for each of three days.
    EXPECT_EQ(expect_message("Dekrety zostały wygenerowane...").title, "Gotowe...    3");

    EXPECT_THAT(listed(), ElementsAre("FS250312.QAL", "FS250313.QAL", "FS250314.QAL"));
    // A customer that the book knows brings the names of its card; the file says its code page.
    const DbfTable first = read_dbf(drive_c("Dekrety/FS250312.QAL"));
    EXPECT_EQ(first.mark, CodePage::windows_1250);
    EXPECT_EQ(as_text(first.rows[0][first.column_of(u"nazwa_1")]), "Stary Klient S.A.");
    EXPECT_EQ(as_text(first.rows[0][first.column_of(u"konto")]), "202-0005-000000");
    for (const char* name : {"FS250312.QAL", "FS250313.QAL", "FS250314.QAL"})
        post(name);
    // The undated invoice is left out.
    EXPECT_EQ(journal_totals(), std::pair(1265.30_zl, 1265.30_zl));
    EXPECT_EQ(debits_of("202-0002-000000"), 135.30_zl);
    const auto card = book().rows(adr_knt1).key(Account("202-0002-000000")).first();
    ASSERT_TRUE(card);
    // The semicolon belongs to the name and must survive conversion and posting without splitting
    // it.
    EXPECT_EQ(card->nazwa_1, "Łużycka Spółdzielnia; Mleczarska");
    EXPECT_EQ(card->nazwa_4, "ul. Ogrodowa 1");
    bool described = false;
    for (const Zapis& line : book().rows(zapisy1).all())
        described |= line.opis == u"Sprzed.wg: FV/1A/2025, stawka: 23";
    EXPECT_TRUE(described);
}

TEST_F(ConverterCompanion, AConverterThatLeavesNoAnswerGivesNoneAlsoWhenAnOldOneLay)
{
    // With the program's folder moved to the one in the settings, the script is allowed to run. It
    // notes its arguments and leaves no answer.
    companions = Companions(drive_c("ask"));
    make_folder(drive_c("ask"));
    replace_file(drive_c("ask/qv_qal_convert"), "#!/bin/sh\necho \"$@\" > \"$QAL_TEMP_QV/../ask/arguments\"\n");
    // A script written as plain text cannot be started until its owner has the right to execute
    // it.
    QFile(drive_c("ask/qv_qal_convert")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    make_folder(drive_c("temp_qv"));
    // An answer from an earlier run lies ready. It has to be deleted before the converter starts,
    // or it would be read as the new one.
    replace_file(drive_c("temp_qv/plik.txt"), "2025.03.14");
    choose_export(R"(c:\ask)");
    click("bt_gen8");
    expect_message("Nie uzyskano odpowiedzi...");
    EXPECT_FALSE(file_exists(drive_c("temp_qv/plik.txt")));
    EXPECT_THAT(read_file(drive_c("ask/arguments")).toStdString(), HasSubstr("rejestr_2025_03.txt REJESTR"));
    expect_window("Przygotowanie dekretów dla QAL");

    click("Rezygnacja");
    // This folder is never made, so there is no converter to find, and the message names the place
    // searched.
    companions = Companions(drive_c("nigdzie"));
    choose_export({});
    click("bt_gen8");
    expect_message("Niezdefiniowane położenie programu QV_QAL_CONVERT (folder " + drive_c("nigdzie") + ")...");
}

TEST_F(ConverterCompanion, NeverRunsAConverterThatTheSettingsPlaceInAnotherFolder)
{
    make_folder(drive_c("ask"));
    // The script would leave a file if it ran, so the missing file at the end proves that it was
    // not started. Here companions keeps the program's real folder, unlike in the test above.
    replace_file(drive_c("ask/qv_qal_convert"), "#!/bin/sh\necho ran > \"$QAL_TEMP_QV/../ask/arguments\"\n");
    QFile(drive_c("ask/qv_qal_convert")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    choose_export(R"(c:\ask)");
    click("bt_gen8");
    expect_message("Program QV_QAL_CONVERT jest uruchamiany tylko z folderu programu:\n" + built_program({}) +
                   "\n\nUstawienie wskazuje inny folder:\n" + drive_c("ask") + "\n");
    EXPECT_FALSE(file_exists(drive_c("ask/arguments")));
}

} // namespace
} // namespace qal
