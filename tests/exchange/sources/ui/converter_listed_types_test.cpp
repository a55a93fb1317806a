#include "converter_test.h"

#include "platform/files/workbook.h"
#include "platform/system/file_lock.h"
#include "posting/posting_file.h"

namespace qal {
namespace {

using testing::ElementsAre;

class ConverterListedTypes : public ConverterTest {};

TEST_F(ConverterListedTypes, TurnAnXmlInvoiceFileIntoDailyFilesAndANewCustomerWithItsCard)
{
    copy_source("typ10/jpk_fa.xml", "typ10");
    open_converter();
    click("Typ - 10");
    fill("pole_pth10", R"(c:\typ10)");
    EXPECT_EQ(text("lab_files10"), "(plików: 1 - wybierz)");
    advance(std::chrono::seconds(1));
    // Enabled while such a file lies there, but the file must be chosen.
    click("bt_gen10");
    expect_message("Wybierz z listy plik z danymi.");
    choose("pole_lista10", "jpk_fa.xml");
    screenshot("converter_type10");
    click("bt_gen10");
    expect_message("Dekrety zostały wygenerowane...");
    EXPECT_EQ(load_settings<SourceSettings>(year_path()).folders[6], R"(c:\typ10)");

    EXPECT_THAT(listed(), ElementsAre("FU250312.QAL", "FU250313.QAL"));
    post("FU250312.QAL");
    post("FU250313.QAL");
    // The 0 % amounts of the first invoice count with its net, and the second has no VAT line.
    EXPECT_EQ(journal_totals(), std::pair(213_zl, 213_zl));
    EXPECT_EQ(debits_of("201-0001-000000"), 213_zl);
    const auto card = book().rows(adr_knt1).key(Account("201-0001-000000")).first();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->nazwa_1, "Źródło & Syn sp. j.");
    EXPECT_EQ(card->nazwa_2, "ul. Łąkowa 3, 00-950 Warszawa");
    EXPECT_EQ(book().rows(konta).key(Account("201-0001-000000")).first()->opis,
              "Źródło & Syn sp. j. ul. Łąkowa 3, 00-950 Warszawa");
}

TEST_F(ConverterListedTypes, PostAnXmlInvoiceFileAsPurchases)
{
    copy_source("typ10/jpk_fa.xml", "typ10");
    for (const char* account : {"401-0000-000000", "221-0000-000000"})
        book().insert(KONTA, {.konto = Account(account), .opis = "Zakupy"});
    open_converter();
    click("Typ - 10");
    fill("pole_pth10", R"(c:\typ10)");
    choose("pole_lista10", "jpk_fa.xml");
    click("ch_zak");
    advance(std::chrono::seconds(1));
    click("bt_gen10");
    expect_message("Dekrety zostały wygenerowane...");
    EXPECT_THAT(listed(), ElementsAre("FZ250312.QAL", "FZ250313.QAL"));
    post("FZ250312.QAL");
    post("FZ250313.QAL");
    EXPECT_EQ(debits_of("401"), 190_zl);
    EXPECT_EQ(debits_of("221"), 23_zl);
    EXPECT_TRUE(book().rows(konta).key(Account("202-0001-000000")).first());
}

TEST_F(ConverterListedTypes, TurnAPurchaseListIntoDailyFilesWithOneSupplierFoundByItsTaxNumber)
{
    copy_source("typ6/rep_2025_03.csv", "typ6");
    for (const char* account : {"414-0000-000000", "221-0000-000000"})
        book().insert(KONTA, {.konto = Account(account), .opis = "Zakupy"});
    open_converter();
    click("Typ - 6");
    fill("pole_pth6", R"(c:\typ6)");
    choose("pole_lista6", "rep_2025_03.csv");
    advance(std::chrono::seconds(1));
    screenshot("converter_type6");
    click("bt_gen6");
    // The invoice dated year first has no date; it is counted, not posted.
    EXPECT_THAT(expect_message("Dekrety zostały wygenerowane...").text.toStdString(),
                testing::HasSubstr("bez poprawnej daty (pominiętych): 1"));
    EXPECT_EQ(load_settings<SourceSettings>(year_path()).folders[2], R"(c:\typ6)");

    EXPECT_THAT(listed(), ElementsAre("FZ250310.QAL", "FZ250314.QAL"));
    post("FZ250310.QAL");
    post("FZ250314.QAL");
    // "1,000.00" is a thousand: with both separators the last one is the decimal one.
    EXPECT_EQ(journal_totals(), std::pair(1353_zl, 1353_zl));
    EXPECT_EQ(debits_of("414"), 1100_zl);
    EXPECT_EQ(debits_of("221"), 253_zl);
    const auto card = book().rows(adr_knt1).key(Account("202-0001-000000")).first();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->nip, "123-456-78-90");
    EXPECT_EQ(card->nazwa_1, "Hurtownia Łódź, sp. z o.o.");
    EXPECT_EQ(card->nazwa_3, "90-001 Łódź");
    EXPECT_FALSE(book().rows(konta).key(Account("202-0002-000000")).first());
}

TEST_F(ConverterListedTypes, TurnASalesListIntoDailyFilesWhoseCustomersPostingCreates)
{
    copy_source("typ7/rej_2025_03.csv", "typ7");
    book().insert(KONTA, {.konto = Account("221-0000-000000"), .opis = "VAT"});
    open_converter();
    click("Typ - 7");
    fill("pole_pth7", R"(c:\typ7)");
    choose("pole_lista7", "rej_2025_03.csv");
    advance(std::chrono::seconds(1));
    // The default prefix would give accounts that posting rolls into the synthetic account.
    click("bt_gen7");
    expect_message("musi mieć postać SSS-AAAA z analityką inną niż 0000");
    fill("pole_odb7", "202-0001");
    screenshot("converter_type7");
    click("bt_gen7");
    expect_message("Dekrety zostały wygenerowane...");

    // A date with a time and one written with other separators are the same day.
    EXPECT_THAT(listed(), ElementsAre("FS250314.QAL", "FS250315.QAL"));
    post("FS250314.QAL");
    post("FS250315.QAL");
    // The third line is longer than 250 characters and keeps its amounts.
    EXPECT_EQ(journal_totals(), std::pair(1215.30_zl, 1215.30_zl));
    EXPECT_EQ(debits_of("202-0001-000042"), 135.30_zl);
    EXPECT_EQ(debits_of("202-0001-000043"), 1080_zl);
    // The file says that its names are in code page 1250, so posting keeps their letters.
    const auto card = book().rows(adr_knt1).key(Account("202-0001-000042")).first();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->nazwa_1, "Pracownia Żółw");
    EXPECT_EQ(card->nazwa_3, "ul. Długa 1, 00-950 Warszawa");
    const auto second = book().rows(adr_knt1).key(Account("202-0001-000043")).first();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->nazwa_2, "komandytowa z siedzibą");
}

TEST_F(ConverterListedTypes, TurnDocumentAndContractorTextsIntoOneFileADayOfSalesAndPurchases)
{
    copy_source("typ5/e_dokum.txt", "typ5");
    open_converter();
    click("Typ - 5");
    fill("pole_pth5", R"(c:\typ5)");
    advance(std::chrono::seconds(1));
    // Both files must lie there.
    EXPECT_FALSE(is_enabled("bt_gen5"));
    copy_source("typ5/e_kontr.txt", "typ5");
    for (const char* account : {"330-0000-000000", "221-0000-000000"})
        book().insert(KONTA, {.konto = Account(account), .opis = "Zakupy"});
    advance(std::chrono::seconds(1));
    EXPECT_TRUE(is_enabled("bt_gen5"));
    screenshot("converter_type5");
    click("bt_gen5");
    EXPECT_THAT(expect_message("Dekrety zostały wygenerowane...").text.toStdString(),
                testing::HasSubstr("bez poprawnej daty (pominiętych): 1"));
    EXPECT_EQ(load_settings<SourceSettings>(year_path()).folders[1], R"(c:\typ5)");
    EXPECT_TRUE(file_exists(drive_c("typ5/e_dokum2.txt")));
    EXPECT_TRUE(file_exists(drive_c("typ5/e_kontr2.txt")));

    // The day's first document is a sale, so its file is "FU" and holds the purchase of that day too.
    EXPECT_THAT(listed(), ElementsAre("FU250314.QAL", "FZ250317.QAL"));
    post("FU250314.QAL");
    post("FZ250317.QAL");
    EXPECT_EQ(journal_totals(), std::pair(1375.80_zl, 1375.80_zl));
    EXPECT_EQ(debits_of("201-0001-000000"), 135.30_zl);
    EXPECT_EQ(debits_of("330"), 1010.50_zl);
    // A code above 9999 still finds its contractor; the comma of a name stays a comma.
    const auto printer = book().rows(adr_knt1).key(Account("202-0001-000000")).first();
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->nazwa_1, "Drukarnia Ślęża");
    EXPECT_EQ(book().rows(adr_knt1).key(Account("201-0001-000000")).first()->nazwa_1,
              "Hurtownia Pod Dębem, sp. z o.o.");
    // The customer of code 7 is a supplier too, under an account of its own.
    EXPECT_EQ(book().rows(adr_knt1).key(Account("202-0002-000000")).first()->nip, "584-000-11-22");
}

TEST_F(ConverterListedTypes, CopyTheTablesOfAFolderIntoWorkbooksAndStayOpen)
{
    make_folder(drive_c("typ9"));
    write_posting_table(drive_c("typ9/A.DBF"), {{.symbol = "FV", .kwota = 12.5_zl, .opis = "Żółta łódź"}});
    write_posting_table(drive_c("typ9/b.dbf"), {{.symbol = "KP"}, {.symbol = "KW"}});
    replace_file(drive_c("typ9/zepsuty.dbf"), "to nie jest tabela");
    // A table that another program holds is left alone until it lets go.
    write_posting_table(drive_c("typ9/c.dbf"), {{.symbol = "KP"}});
    auto held = FileLock::take(drive_c("typ9/c.dbf"), 0, FileLock::Mode::shared);
    open_converter();
    click("Typ - 9");
    fill("pole_pth9", R"(c:\typ9)");
    advance(std::chrono::seconds(1));
    screenshot("converter_type9");
    click("bt_gen9");
    const auto shown = expect_message("Pliki zamieniono na XLS - ilość: 2");
    EXPECT_THAT(shown.text.toStdString(), testing::HasSubstr("zepsuty.dbf"));
    EXPECT_THAT(shown.text.toStdString(), testing::HasSubstr("Tabela jest otwarta w innym programie."));
    EXPECT_FALSE(file_exists(drive_c("typ9/c.xls")));
    expect_window("Przygotowanie dekretów dla QAL");
    held.reset();
    click("bt_gen9");
    expect_message("Pliki zamieniono na XLS - ilość: 3");
    EXPECT_TRUE(file_exists(drive_c("typ9/c.xls")));

    const auto sheet = read_first_sheet(drive_c("typ9/A.xls"));
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->size(), 2U);
    const SheetRow& names = (*sheet)[0];
    const auto column = std::ranges::find_if(
        names, [](const SheetCell& cell) { return cell.text.compare("opis", Qt::CaseInsensitive) == 0; });
    ASSERT_NE(column, names.end());
    EXPECT_EQ((*sheet)[1][column - names.begin()].text, "Żółta łódź");
    EXPECT_EQ(read_first_sheet(drive_c("typ9/b.xls"))->size(), 3U);
}

} // namespace
} // namespace qal
