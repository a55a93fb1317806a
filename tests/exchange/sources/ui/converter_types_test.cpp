/*
 * Takes the converter's pages 2, 3 and 4 from source files to a posted journal. Each test puts
 * sources on drive c:, opens the window through the fixture, fills one page and generates. The
 * posting files must exist before post() can find them, and it is post() that fills the journal
 * and creates the missing contractor accounts, so totals, cards and register positions are read
 * last.
 */
#include "converter_test.h"

#include "shell/tables/registers.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ConverterTypes : public ConverterTest {};

TEST_F(ConverterTypes, TurnInvoiceSheetsOfAFolderIntoDailyFilesWithTheirContractors)
{
    copy_source("typ2/faktury.xls", "typ2");
    copy_source("typ2/sprzedaz.xls", "typ2");
    // With both kinds in the folder the sheets are read, and the XML's invoice of 12 March stays out.
    copy_source("typ2_xml/faktury.xml", "typ2");
    open_converter();
    click("Typ - 2");
    fill("pole_pth", R"(c:\typ2)");
    // Only the page in sight is tested, once a second.
    EXPECT_FALSE(is_enabled("bt_gen2"));
    advance(std::chrono::seconds(1));
    EXPECT_TRUE(is_enabled("bt_gen2"));
    screenshot("converter_type2");
    click("bt_gen2");
    expect_message("Dekrety zostały wygenerowane...");
    EXPECT_EQ(load_settings<SourceSettings>(year_path()).imp_pth, R"(c:\typ2)");

    EXPECT_THAT(listed(), ElementsAre("FU250310.QAL", "FU250311.QAL"));
    post("FU250310.QAL");
    post("FU250311.QAL");
    // The February invoice lies outside the period; both others go to one new account.
    EXPECT_EQ(journal_totals(), std::pair(383_zl, 383_zl));
    EXPECT_EQ(debits_of("201-0001-000000"), 383_zl);
    EXPECT_EQ(book().rows(adr_knt1).key(Account("201-0001-000000")).first()->nazwa_3, "00-950 Warszawa");
}

TEST_F(ConverterTypes, TurnAnXmlInvoiceListIntoAFileThatBalances)
{
    copy_source("typ2_xml/faktury.xml", "typ2x");
    // A well-formed list without an invoice ends in a refusal that leaves the window open, so the
    // next folder can be typed into the same field.
    make_folder(drive_c("pusty"));
    replace_file(drive_c("pusty/faktury.xml"), "<?xml version=\"1.0\"?><dane/>");
    open_converter();
    click("Typ - 2");
    fill("pole_pth", R"(c:\pusty)");
    advance(std::chrono::seconds(1));
    click("bt_gen2");
    EXPECT_THAT(expect_message("nie zawiera żadnej faktury...").title, "Nic z tego...");

    fill("pole_pth", R"(c:\typ2x)");
    click("bt_gen2");
    expect_message("Dekrety zostały wygenerowane...");
    EXPECT_THAT(listed(), ElementsAre("FU250312.QAL"));
    post("FU250312.QAL");
    EXPECT_EQ(journal_totals(), std::pair(137.72_zl, 137.72_zl));
    // U+00A0 stands between "sp." and "j."; the comparison is exact, so a plain space there would
    // fail.
    EXPECT_EQ(book().rows(konta).key(Account("201-0001-000000")).first()->opis, "Kowalski & Syn Źródłosp.\u00a0j.");
}

TEST_F(ConverterTypes, TurnAStockCountIntoOneDocumentByTheMarkingsMapAndStayOpen)
{
    copy_source("rem_20250314_w_02.xls", "spis");
    // This second workbook must not be counted: the label below says 1 although the folder holds
    // two .xls files.
    replace_file(drive_c("spis/inny.xls"), "");
    // Each number typed into the map below needs a 735 and a 311 account that ends in it, padded
    // to six digits: 7 gives 000007, 3 gives 000003, and 123456 fills the part whole.
    for (const char* account : {"735-1000-000007", "311-1000-000007", "735-1000-123456", "311-1000-123456",
                                "735-1000-000003", "311-1000-000003"})
        book().insert(KONTA, {.konto = Account(account), .opis = "Zapasy"});
    open_converter();
    click("Typ - 3");
    fill("pole_pth3", R"(c:\spis)");
    EXPECT_EQ(text("lab_files"), "(plików: 1 - wybierz)");
    EXPECT_FALSE(is_enabled("bt_gen3"));

    click("konta");
    expect_window("Konta przypisane do oznaczeń");
    fill("pole_n1", "M1");
    fill("pole_k1", "7");
    fill("pole_n2", "M2");
    fill("pole_k2", "123456");
    fill("pole_n3", "XX");
    fill("pole_k3", "3");
    screenshot("iw_opc");
    click("zapisz");
    const MarkingsMap saved = load_settings<MarkingsMap>(year_path());
    // The fields count from 1 and the arrays from 0, so pole_n2 and pole_k2 come back at index 1.
    EXPECT_EQ(saved.iw_n[1], "M2");
    EXPECT_EQ(saved.iw_k[1], 123456);

    choose("pole_lista", "rem_20250314_w_02.xls");
    EXPECT_TRUE(is_enabled("bt_gen3"));
    screenshot("converter_type3");
    click("bt_gen3");
    EXPECT_THAT(expect_message("został wygenerowany...").text.toStdString(), HasSubstr("rem_3_W02.QAL"));
    expect_window("Przygotowanie dekretów dla QAL");
    EXPECT_TRUE(is_enabled("bt_gen3"));
    // This run leaves the window open, and the list of posting files lies behind it, so the window
    // is closed before post().
    click("Rezygnacja");

    // The name proposes no date, so the user gives one.
    post("rem_3_W02.QAL", "2025.03.14");
    EXPECT_EQ(debits_of("311"), 135.25_zl);
    // Both lines stand on the debit side, one of them negative: 135.25 on 311 and -135.25 on 735
    // cancel out without a credit line.
    EXPECT_EQ(debits_of("735"), -135.25_zl);
    // Leaving by "Rezygnacja" does not lose the folder.
    EXPECT_EQ(load_settings<MarkingsMap>(year_path()).iw_pth, R"(c:\spis)");
}

TEST_F(ConverterTypes, TurnATabListIntoDailyFilesAndEnterItIntoTheRegister)
{
    copy_source("faktury_typ4.txt", "typ4");
    // Position 41 belongs to February, yet the March invoices must go on from it as 42, 43 and 44:
    // the numbering of register 3 does not start again with a month.
    book().insert(R_SPRZED, {.rejestr = 3, .pozycja = 41, .miesiac = 2, .rok = 2025});
    open_converter();
    click("Typ - 4");
    fill("pole_pth4", R"(c:\typ4)");
    EXPECT_EQ(text("lab_files4"), "(plików: 1 - wybierz)");
    advance(std::chrono::seconds(1));
    // A second has passed, so the button has been tested: a file that is listed but not chosen
    // does not enable it.
    EXPECT_FALSE(is_enabled("bt_gen4"));
    choose("pole_lista4", "faktury_typ4.txt");
    fill("pole_rej", "3");
    advance(std::chrono::seconds(1));
    EXPECT_TRUE(is_enabled("bt_gen4"));
    screenshot("converter_type4");
    click("bt_gen4");
    expect_message("Dekrety zostały wygenerowane...");
    const SourceSettings saved = load_settings<SourceSettings>(year_path());
    // The index is the page's number less 4, so page 4 comes first and page 10 is at 6.
    EXPECT_EQ(saved.folders[0], R"(c:\typ4)");

    EXPECT_THAT(listed(), ElementsAre("FU250310.QAL", "FU250311.QAL"));
    post("FU250310.QAL");
    post("FU250311.QAL");
    EXPECT_EQ(journal_totals(), std::pair(2232.56_zl, 2232.56_zl));
    std::vector<int> positions;
    for (const Sprzedaz& row : book().rows(r_sprz3).key(3).all())
        positions.push_back(row.pozycja);
    EXPECT_THAT(positions, ElementsAre(41, 42, 43, 44));
}

} // namespace
} // namespace qal
