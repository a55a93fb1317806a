/*
 * Drives the bank window from the main window as a user would, by the names and captions of its
 * controls, and checks what it shows and what it leaves on disk. The fixture prepares accounts, an
 * open invoice, two folders and a statement; a test then adds its settings and files, opens the
 * window, shows the data, corrects lines and writes a posting file. Questions and messages have to
 * be answered in the order in which they appear. The first test goes on to post the file and looks
 * at the customer's account.
 */
#include "exchange/bank/bank_settings.h"
#include "exchange/bank/samples.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/ui/control.h"
#include "posting/posting_folders.h"
#include "settlement/pairing.h"
#include "settlement/rules.h"
#include "shell/context.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "support/ui/program_test.h"

namespace qal {
namespace {

using testing::ElementsAre;

/// A statement of 2025.03.10 in the bank's own code page: 250.00 from a customer and 40.00 of fees.
const QByteArray statement = "\x01\r\n"
                             ":20:ST250310\r\n"
                             ":25:PL61109010140000071219812874\r\n"
                             ":28C:12/2025\r\n"
                             ":60F:C250310PLN1000,00\r\n"
                             ":61:2503100310CN250,00NTRFNONREF\r\n"
                             ":86:020Zap\xb3"
                             "ata za FV 12/03 \xa6nie\xbf"
                             "ka\r\n"
                             ":61:2503100310D40,00NTRF\r\n"
                             ":86:073Op\xb3"
                             "ata za prowadzenie\r\n"
                             ":62F:C250310PLN1210,00\r\n"
                             "-\r\n";

/// A customer with an invoice of 250.00 open, a bank account and a cost account; station 3 posts from c:\dekrety.
class BankWindowTest : public ProgramTest {
protected:
    BankWindowTest()
    {
        for (const char* account : {"130-0000-000000", "201-0000-000000", "201-0001-000000", "402-0000-000000"})
            book().insert(KONTA, {.konto = Account(account), .opis = QString("Konto ") + account});
        // The invoice matches the first transaction of the statement in its amount, 250.00, and in
        // its number, FV 12/03, which the description quotes. The first test needs both to find
        // the invoice and to settle it in full.
        book().insert(ZAPISY, {.rok = 2025,
                               .miesiac = 3,
                               .data = "2025.03.03"_date,
                               .symbol = "FV",
                               .dokument = "FV 12/03",
                               .z_dnia = "2025.03.03"_date,
                               .symbol_k = "FV",
                               .dokument_k = "FV 12/03",
                               .z_dnia_k = "2025.03.03"_date,
                               .kwota = 250_zl,
                               .konto = customer,
                               .strona = Side::wn});
        make_folder(drive_c("bank"));
        make_folder(drive_c("dekrety"));
        // Lies in the bank folder at the start of each test, so a test that adds a file has two in
        // the list, and one that needs the folder to itself has to remove this one.
        replace_file(drive_c("bank/wyciag12.txt"), statement);
        save_settings(year_path(), PostingFolders{1, {"Bank"}, {R"(c:\dekrety)"}});
    }

    void open_bank_window()
    {
        // The window lists its folder as it opens, so settings and files that a test wants at the
        // first look have to be saved before this.
        open_main_window();
        click("03");
        click("Pliki z dekretami");
        click("pliki z banku");
        expect_window("bank_plik");
    }

    /// The customer's charges that stay open after pairing by settlement key.
    Amount open_on_customer()
    {
        const auto lists = analyse_account(book(), Stamp::of(context().user, context().clock),
                                           SettlementRules(context().settings.settlements), PairingOptions{}, customer);
        // Gives 250.00 while only the invoice is posted and 0.00 once a payment of the same amount
        // has been posted with the invoice's key.
        return total_of(lists.charges) - total_of(lists.payments);
    }

    /// Settings of a kind whose files lie in c:\bank and whose posting files go to c:\dekrety.
    void use_folders(StatementKind kind, BankSettings settings = {})
    {
        // settings is a copy: the caller's object keeps its own paths, and any that it brought are
        // replaced here.
        settings.bnk_path = drive_c("bank");
        settings.bnk_deks = drive_c("dekrety");
        save_bank_settings(year_path(), kind, settings);
        // The kind is remembered apart from the settings saved for it. The test of the tab list
        // relies on the window opening with that kind.
        remember_statement_kind(year_path(), kind);
    }

    const Account customer{"201-0001-000000"};
};

TEST_F(BankWindowTest, AStatementBecomesAPostingFileThatSettlesTheInvoice)
{
    open_bank_window();
    EXPECT_EQ(title(), "Obsługa plików z banku");
    EXPECT_FALSE(is_enabled("bt_anal"));
    EXPECT_FALSE(is_enabled("bt_zap"));

    // bt_fol opens a folder chooser, which choose_path answers, while the second folder is typed
    // in. Only after bt_zap does the list show the file.
    click("bt_fol");
    choose_path(drive_c("bank"));
    fill("pole_folder2", R"(c:\dekrety)");
    click("bt_zap");
    EXPECT_THAT(grid_column("Grid1", "Nazwa pliku"), ElementsAre("wyciag12.txt"));
    EXPECT_EQ(text("lab_nazwa"), "wyciag12.txt");
    // Before "pokaż dane" the second grid shows the raw text: eleven lines, from the opening mark
    // to the closing "-".
    EXPECT_EQ(grid_rows("Grid2").size(), 11u);

    // Three tables are filled in turn: the bank's account number leads to account 130, the
    // operation code 073 to account 402, and the words "Opłata za" to "Koszty:". They have to be
    // saved before "pokaż dane", whose result is checked against them.
    click("lista kont bank.");
    expect_window("bank_konta");
    click("Edytuj");
    fill("pole_b1", "61109010140000071219812874");
    // Thirteen digits without dashes are split into three, four and six, so this is
    // 130-0000-000000.
    fill("pole_k1", "1300000000000");
    screenshot("bank_konta");
    click("Zapisz");
    click("Rezygnacja");
    click("typy operacji");
    expect_window("bank_kody");
    click("Edytuj");
    fill("pole_b1", "073");
    fill("pole_k1", "4020000000000");
    screenshot("bank_kody");
    click("Zapisz");
    click("Rezygnacja");
    click("opisy");
    expect_window("bank_opisy");
    click("Edytuj");
    fill("pole_o1", "Opłata za");
    fill("pole_z1", "Koszty:");
    screenshot("bank_opisy");
    click("Zapisz");
    click("Rezygnacja");
    EXPECT_EQ(load_bank_settings(year_path(), StatementKind::mt940).bnk_ok[0], "402-0000-000000");

    click("pokaż dane");
    EXPECT_THAT(grid_column("Grid2", "Kwota"), ElementsAre("250.00", "40.00"));
    // The byte 0xA6 in the sample is Ś in ISO-8859-2 but no letter in Windows-1250, so "Śnieżka"
    // shows that the right page was chosen. The code 073 stays in front while the words after it
    // are replaced.
    EXPECT_THAT(grid_column("Grid2", "Opis-1"),
                ElementsAre("020Zapłata za FV 12/03 Śnieżka", "073Koszty: prowadzenie"));
    EXPECT_FALSE(is_enabled("Grid1"));
    EXPECT_EQ(text("pole_konto_b"), "130-0000-000000");
    EXPECT_EQ(text("lab_b"), "Konto 130-0000-000000");
    // The difference up to the selected first line: 1000.00 + 250.00 - 1210.00 = 40.00, the fees
    // that follow in the second.
    EXPECT_EQ(text("lab_dif"), "40.00");

    // The table of codes was given no entry for 020, so the counter account is entered by hand.
    // Picking the account finds the invoice number; the field is then emptied to show that the
    // choice of an entry in get_zapisy fills it as well, with symbol and date.
    fill("pole_konto", "2010001000000");
    click("bt_knt");
    expect_window("get_kntb");
    double_click_row("grid1", 0);
    EXPECT_EQ(text("pole_dok_kor"), "FV 12/03");
    fill("pole_dok_kor", "");
    click("bt_zaps");
    expect_window("get_zapisy");
    click("OK");
    EXPECT_EQ(text("pole_sym_kor"), "FV");
    EXPECT_EQ(text("pole_dok_kor"), "FV 12/03");
    EXPECT_EQ(text("pole_dat_kor"), "2025.03.03");
    EXPECT_EQ(text("lab_k"), "Konto 201-0001-000000");
    click_row("Grid2", 1);
    EXPECT_EQ(text("pole_konto"), "402-0000-000000");
    EXPECT_EQ(text("lab_dif"), "");
    screenshot("bank_plik");

    click("zrób dekrety");
    answer_yes("Jesteś pewien? Wszystko sprawdzone?");
    answer_no("Czy mam usunąć źródłowy plik tekstowy?");
    // The name is "WB" and the statement's date in two-digit parts: 2025.03.10 gives WB250310.
    EXPECT_TRUE(file_exists(drive_c("dekrety/WB250310.QAL")));
    EXPECT_TRUE(file_exists(drive_c("bank/wyciag12.txt")));
    EXPECT_TRUE(is_enabled("bt_blok"));
    EXPECT_FALSE(is_enabled("Grid1"));
    click("Rezygnacja");

    // Writing the posting file posts nothing, so the invoice is still open in full until the file
    // is taken in below.
    EXPECT_EQ(open_on_customer(), 250_zl);
    activate("new_dok");
    click("Bank");
    click("pliki cQAL");
    click("Zaksięguj pod datą:");
    answer_no("Czy usunąć plik źródłowy?");
    // Two transactions with a bank side and a counter side each make four rows.
    EXPECT_EQ(book().rows(zapisy1).where(&Zapis::symbol, QString("WB")).count(), 4);
    EXPECT_EQ(open_on_customer(), 0_zl);
}

TEST_F(BankWindowTest, NothingWrittenIsSaidAndOffersNoDeletion)
{
    save_bank_settings(year_path(), StatementKind::mt940, [&] {
        BankSettings settings;
        settings.bnk_path = drive_c("bank");
        settings.bnk_deks = drive_c("dekrety");
        return settings;
    }());
    replace_file(drive_c("bank/pusty.txt"), "\x01\r\n:20:ST250310\r\n:25:PL61109010140000071219812874\r\n:28C:1\r\n"
                                            ":60F:C250310PLN0,00\r\n:62F:C250310PLN0,00\r\n");
    open_bank_window();
    // The new file stands ahead of wyciag12.txt in the list. Its statement has a head and both
    // balances but no transactions, so there is nothing to write.
    click_row("Grid1", 0);
    EXPECT_EQ(text("lab_nazwa"), "pusty.txt");
    click("pokaż dane");
    click("zrób dekrety");
    answer_yes("Jesteś pewien? Wszystko sprawdzone?");
    expect_message("nie zapisano żadnego pliku");
    // The question about deleting the source would still be waiting here if it had been asked. It
    // must not be, since no postings exist that could replace the file.
    EXPECT_FALSE(has_message());
    EXPECT_TRUE(file_exists(drive_c("bank/pusty.txt")));
}

TEST_F(BankWindowTest, AFileWithoutAStatementIsNamedAtTheFirstLookAndOffersNoPostings)
{
    use_folders(StatementKind::mt940);
    replace_file(drive_c("bank/inny.txt"), ":20:ST250310\r\n:25:PL61109010140000071219812874\r\n");
    open_bank_window();
    click_row("Grid1", 0);
    EXPECT_EQ(text("lab_nazwa"), "inny.txt");
    click("pokaż dane");
    const QString said = expect_message("nie zawiera żadnego wyciągu").text;
    EXPECT_TRUE(said.contains("0x01") && said.contains("inny.txt")) << said.toStdString();
    EXPECT_FALSE(is_enabled("bt_deks"));
}

TEST_F(BankWindowTest, AFailedWriteNamesItsPathAndOffersNoDeletion)
{
    use_folders(StatementKind::mt940);
    // A folder that bears the posting file's own name makes the write fail without any change of
    // access rights.
    make_folder(drive_c("dekrety/WB250310.QAL"));
    open_bank_window();
    click("pokaż dane");
    click("zrób dekrety");
    answer_yes("Jesteś pewien? Wszystko sprawdzone?");
    expect_message("WB250310.QAL");
    EXPECT_FALSE(has_message());
    EXPECT_TRUE(file_exists(drive_c("bank/wyciag12.txt")));
    EXPECT_TRUE(is_enabled("bt_blok"));
}

TEST_F(BankWindowTest, AFileOfAnotherStatementIsReplacedOnlyWhenTheUserSaysSo)
{
    save_bank_settings(year_path(), StatementKind::mt940, [&] {
        BankSettings settings;
        settings.bnk_path = drive_c("bank");
        settings.bnk_deks = drive_c("dekrety");
        return settings;
    }());
    replace_file(drive_c("dekrety/WB250310.QAL"), "inny");
    open_bank_window();
    click("pokaż dane");
    click("zrób dekrety");
    answer_yes("Jesteś pewien? Wszystko sprawdzone?");
    // Declining leaves the other file as it was and asks nothing about the source, so the next
    // click finds the window ready. In the second round the question about the source comes last,
    // after the replacement was agreed to.
    answer_no("zawierają już inne dekrety");
    EXPECT_EQ(read_file(drive_c("dekrety/WB250310.QAL")), "inny");
    click("zrób dekrety");
    answer_yes("Jesteś pewien? Wszystko sprawdzone?");
    answer_yes("zawierają już inne dekrety");
    answer_yes("Czy mam usunąć źródłowy plik tekstowy?");
    EXPECT_NE(read_file(drive_c("dekrety/WB250310.QAL")), "inny");
    EXPECT_FALSE(file_exists(drive_c("bank/wyciag12.txt")));
    // With its only file gone, the list still has one row, of size 0.
    EXPECT_THAT(grid_column("Grid1", "Rozmiar"), ElementsAre("0"));
}

TEST_F(BankWindowTest, TheKindChosenIsRememberedWithItsFoldersAndAWorkbookThatCannotBeReadIsNamed)
{
    open_bank_window();
    click("Typ - 3");
    EXPECT_EQ(last_statement_kind(year_path()), StatementKind::sheet_list);
    // A list that is not there is an empty one, which can be shown like any other.
    EXPECT_EQ(grid_headers("Grid2").size(), 11);
    EXPECT_TRUE(grid_rows("Grid2").empty());
    EXPECT_TRUE(is_enabled("bt_anal"));
    click("bt_fol");
    choose_path(drive_c("bank"));
    click("bt_zap");
    // The file appears after the folder was listed, so it takes "odśwież" for the window to meet
    // it.
    replace_file(drive_c("bank/lista.xls"), "to nie arkusz");
    click("odśwież");
    expect_message("nie można go wczytać");
    EXPECT_FALSE(is_enabled("bt_deks"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("bank_plik"));

    // Opening the window reads the file at once, so the message comes before the window is looked
    // for. The window has to open all the same, or the user could not turn to another folder.
    click("pliki z banku");
    expect_message("nie można go wczytać");
    expect_window("bank_plik");
    EXPECT_EQ(text("pole_folder"), drive_c("bank"));
}

TEST_F(BankWindowTest, StatementsTakeTurnsInColourAndTheirLinesAreCorrectedAndRenumberedTogether)
{
    BankSettings settings = sample_statement_settings();
    // Changes the second entry of the sample settings so that the statement which the reader test
    // skips is now shown: five lines instead of four, with an account that has no entry.
    settings.bnk_z[1] = 0;
    settings.bnk_b[1] = "00 0000 0000 0000 0000 0000 0000";
    use_folders(StatementKind::mt940, settings);
    copy_file(test_sample("exchange/samples/wyciag.txt"), drive_c("bank/wyciag.txt"));
    open_bank_window();
    EXPECT_EQ(text("lab_nazwa"), "wyciag.txt");
    EXPECT_EQ(grid_headers("Grid2"), QStringList{"Linia pliku"});
    click("pokaż dane");
    const QStringList numbers = grid_column("Grid2", "Wyciąg");
    ASSERT_EQ(numbers.size(), 5);
    EXPECT_EQ(numbers, (QStringList{"12/2025  (1)", "12/2025  (1)", "12/2025  (1)", "3/2025  (2)", "5/2025  (3)"}));
    // Rows 2, 3 and 4 belong to the first, second and third statement. Neighbours differ in colour
    // and the colours repeat, so the first and third share one.
    EXPECT_NE(row_style("Grid2", 2).background, row_style("Grid2", 3).background);
    EXPECT_EQ(row_style("Grid2", 2).background, row_style("Grid2", 4).background);

    click_row("Grid2", 3);
    EXPECT_EQ(text("pole_konto_b"), "000-0000-000000");
    EXPECT_EQ(text_colour("pole_konto_b"), ui::colour::red);
    EXPECT_EQ(text("lab_b"), "niezdefiniowane");
    EXPECT_EQ(text("lab_dif"), "");
    EXPECT_EQ(text_colour("pole_salk"), ui::colour::black);

    click_row("Grid2", 0);
    EXPECT_EQ(text_colour("pole_konto_b"), ui::colour::black);
    const QString counter = text("pole_konto");
    click("bt_knt");
    expect_window("get_kntb");
    click("Rezygnacja");
    EXPECT_EQ(text("pole_konto"), counter);
    fill("pole_opis_2", "za luty");
    fill("pole_dok", " W 12/03 ");
    // The focus has to leave pole_dok before the grid is checked. The number then loses its outer
    // blanks and goes to all three lines of the statement, but not to those of the others.
    focus("pole_opis_1");
    EXPECT_EQ(grid_column("Grid2", "Wyciąg"),
              (QStringList{"W 12/03", "W 12/03", "W 12/03", "3/2025  (2)", "5/2025  (3)"}));
    EXPECT_EQ(grid_column("Grid2", "Opis-2").front(), "za luty");

    click("odblokuj listę");
    answer_no("Na pewno tego chcesz?");
    EXPECT_FALSE(is_enabled("Grid1"));
    click("odblokuj listę");
    answer_yes("Na pewno tego chcesz?");
    EXPECT_TRUE(is_enabled("Grid1"));
    EXPECT_FALSE(is_enabled("bt_blok"));
    // Unlocking opens the list of files again without dropping the corrections made so far.
    EXPECT_EQ(grid_column("Grid2", "Wyciąg").front(), "W 12/03");
}

TEST_F(BankWindowTest, AListOfPostingsBecomesOneDocumentOfItsFixedDate)
{
    use_folders(StatementKind::tab_list);
    // A tab list may be a .txt file too, so the fixture's statement would be listed beside it.
    remove_file(drive_c("bank/wyciag12.txt"));
    replace_file(drive_c("bank/lista.txt"), "Rejestr\t\tArkusz\tLp\tKnt.WN\tKnt.MA\tKwota\tNum.\tKomentarz\r\n"
                                            "R1\t\tMarzec\t1\t201-0001\t130\t1 234,56\tN1\t\"Zap\xb3"
                                            "ata FV 12\"\r\n"
                                            "R1\t\tMarzec\t2\t402\t130\t0\tN2\tZero\r\n"
                                            "R1\t\tMarzec\t3\t130\t201-000123\t1.234,50\tN3\tZwrot\r\n");
    replace_file(drive_c("bank/stara.xxx"), "");
    open_bank_window();
    EXPECT_THAT(grid_column("Grid1", "Nazwa pliku"), ElementsAre("lista.txt"));
    click("odśwież");
    // The file with the other extension is left out when the window opens and appears after
    // "odśwież".
    EXPECT_THAT(grid_column("Grid1", "Nazwa pliku"), ElementsAre("lista.txt", "stara.xxx"));
    EXPECT_EQ(text("lab_nazwa"), "lista.txt");
    EXPECT_EQ(grid_headers("Grid2"), (QStringList{"Rejestr", "", "Arkusz", "Lp", "Knt.WN", "Knt.MA", "Kwota", "Num.",
                                                  "Komentarz", "Opis - 1", "Opis - 2"}));
    // A list is read as soon as it is selected, with no need for "pokaż dane". The row with the
    // amount 0 is missing, so two of the three rows remain.
    EXPECT_THAT(grid_column("Grid2", "Kwota"), ElementsAre("1,234.56", "1,234.50"));
    EXPECT_THAT(grid_column("Grid2", "Knt.MA"), ElementsAre("130-0000-000000", "201-0123-000000"));
    EXPECT_THAT(grid_column("Grid2", "Opis - 1"), ElementsAre("Zapłata FV 12", "Zwrot"));
    screenshot("bank_plik_lista");

    click("pokaż dane");
    EXPECT_EQ(text("pole_dok"), "xxxxx");
    EXPECT_EQ(text("pole_dat"), "1410.07.15");
    fill("pole_dok", "PK 7/03");
    focus("pole_opis_1");
    click("zrób dekrety");
    answer_yes("Jesteś pewien? Wszystko sprawdzone?");
    answer_no("Czy mam usunąć źródłowy plik tekstowy?");
    // The fixed date 1410.07.15 gives WB100715 in the same way as a real one. Two postings of two
    // sides make the four rows, and the number typed on one line has to reach them all.
    const DbfTable written = read_dbf(drive_c("dekrety/WB100715.QAL"));
    ASSERT_EQ(written.rows.size(), 4u);
    const int dokument = written.column_of(u"dokument");
    for (const auto& row : written.rows)
        EXPECT_EQ(std::get<QString>(row[size_t(dokument)]), "PK 7/03");
}

} // namespace
} // namespace qal
