/*
 * Drives the settlements page through its controls and checks both what the window shows and what
 * the book then holds. The fixture writes three accounts and three journal lines before a window
 * opens, and the tests build on those sums: 1,000.00 charged against payments of 600.00 and
 * 400.00. Most tests go through open_customer, which lists the receivables and analyses the first
 * account, and line() then gives the stored state of a record. The report tests go one step
 * further and read the written workbook or DBF file with Python scripts, and the printed pages as
 * text.
 */
#include "platform/files/files.h"
#include "receivable_account.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "support/outside.h"
#include "support/printout.h"
#include "support/ui/program_test.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The list of charges. A WN line of a receivable lands here, and so does a payment moved over,
// which then shows a negative amount.
constexpr auto charges = "Grid2";
// The list opposite, where MA lines show positive amounts. A compensating pair made from a payment
// adds its two rows here, one of them negative.
constexpr auto payments = "Grid3";

/// A customer with an invoice of 1,000.00, paid 600.00 under its key and 400.00 under another.
class SettlementsWindow : public ProgramTest {
protected:
    // The order of the three posts fixes their positions as 1, 2 and 3, which the entry list test
    // reads back. Nothing balances at the outset: "FV 1/25" holds 1,000.00 less 600.00, so 400.00
    // stays open, and "WB 2" holds 400.00 paid with no charge against it.
    SettlementsWindow()
    {
        // The zero balance matters: with ch_niez checked this account is left out of the list, and
        // only the one with 250.00 appears.
        add_account("201-0001-000000", "ODBIORCA SP. Z O.O.", 0_zl);
        add_account("201-0002-000000", "DRUGI ODBIORCA", 250_zl);
        add_account("202-0001-000000", "DOSTAWCA", 0_zl);
        invoice = post("WN", 1000_zl, "FV", "FV 1/25", "FV 1/25");
        first_payment = post("MA", 600_zl, "WB", "WB 1", "FV 1/25");
        second_payment = post("MA", 400_zl, "WB", "WB 2", "WB 2");
    }

    void add_account(const char* number, const char* description, Amount balance)
    {
        book().insert(KONTA, receivable_account(number, description, balance));
    }
    // Adds one journal line to the account in the member konto and returns its record number, by
    // which a test reads or changes the line later. The side is "WN" for a charge and "MA" for a
    // payment; document and key may differ, as in the second payment of the
    // ShowsEveryLineWhenAskedNotToPair invoice.
    RecordNo post(const char* side, Amount amount, const char* symbol, const char* document, const char* key)
    {
        Zapis line;
        line.rok = 2025;
        line.miesiac = 3;
        line.stanowisko = 1;
        // Grows with each post, so a line that a test adds after the constructor's three gets
        // position 4.
        line.pozycja = ++position_;
        line.zapis = 1;
        line.data = "2025.03.10"_date;
        line.symbol = symbol;
        line.dokument = document;
        line.z_dnia = line.data;
        // The symbol of the key is cut from the key itself: "FV 1/25" gives "FV" and "WB 2" gives
        // "WB".
        line.symbol_k = QString(key).left(2);
        line.dokument_k = key;
        line.z_dnia_k = line.data;
        // The member has its default value before the constructor body runs, so the first three
        // posts can already rely on it.
        line.konto = Account(konto);
        line.strona = side;
        line.kwota = amount;
        return book().insert(ZAPISY, line);
    }
    // Reads the record anew on each call, so an expectation sees what the window stored and not an
    // older copy. A missing record makes value() throw, which fails the test.
    Zapis line(RecordNo record) { return book().record(ZAPISY, record).value(); }
    /// The settlement settings of the year, as its file holds them.
    SettlementSettings& context_settings()
    {
        // Each call reads the file into the same member again, so changes made through an earlier
        // reference are lost unless they were saved first.
        restore_settings_file(settings_path<SettlementSettings>(year_path()), settings_);
        return settings_;
    }

    // Stops before either kind of account is listed; tests that need the page with nothing chosen
    // start here.
    void open_page()
    {
        open_main_window();
        click("Analizy, raporty, rozliczenia");
        click("Należności, zobowiązania");
    }
    /// Builds the receivables and analyses the first customer.
    void open_customer()
    {
        open_page();
        click("Należności");
        // While ch_niez is checked the list leaves out accounts with a zero balance, the
        // customer's among them. The second click builds the list again, which puts
        // 201-0001-000000 in row 0; without it row 0 would be 201-0002-000000, which has no lines.
        set_checked("ch_niez", false);
        click("Należności");
        click_row("Grid1", 0);
    }

    // The account that post writes to. It has to be the one in row 0 of the full list, since
    // open_customer analyses that row.
    QString konto = "201-0001-000000";
    RecordNo invoice = 0;
    RecordNo first_payment = 0;
    RecordNo second_payment = 0;

private:
    int position_ = 0;
    SettlementSettings settings_;
};

// Connects by marks: each marked line gets the key accepted in the dialog, and the key is then
// checked for balance.
TEST_F(SettlementsWindow, ConnectsTheMarkedInvoiceAndPaymentsUnderTheTypedKey)
{
    open_customer();
    EXPECT_THAT(grid_rows(charges), SizeIs(1));
    EXPECT_THAT(grid_column(payments, "Kwota"), ElementsAre("600.00", "400.00"));
    EXPECT_EQ(text("lab_fak"), "1,000.00 zł");
    EXPECT_EQ(text("lab_zap"), "1,000.00 zł");
    screenshot("settlements_page");

    // A double click marks a row with "#" and also puts its line in context().buf, hence the 3 in
    // lab_buf after three rows.
    double_click_row(charges, 0);
    double_click_row(payments, 0);
    double_click_row(payments, 1);
    EXPECT_EQ(grid_column(payments, "#"), (QStringList{"#", "#"}));
    EXPECT_EQ(text("lab_fakz"), "1,000.00");
    EXPECT_EQ(text("lab_buf"), "3");

    click("połącz");
    expect_window("get_trn");
    // The dialog proposes the invoice's key. Accepted as it stands, it changes only the second
    // payment, which had "WB 2".
    EXPECT_EQ(text("pole_dok"), "FV 1/25");
    screenshot("settlement_key_dialog");
    click("Potwierdź");

    // Under one key 1,000.00 - 600.00 - 400.00 leaves 0.00, so the three lines are settled and
    // leave both lists.
    EXPECT_THAT(grid_rows(charges), IsEmpty());
    EXPECT_THAT(grid_rows(payments), IsEmpty());
    for (const RecordNo record : {invoice, first_payment, second_payment}) {
        EXPECT_TRUE(line(record).rozlicz.is_settled());
        EXPECT_EQ(line(record).dokument_k, "FV 1/25");
        // Connecting stamps the lines, even those whose key stays the same. The "T" button leaves
        // time_upd empty.
        EXPECT_EQ(line(record).time_upd, now);
    }
    // The marked lines stay in the buffer after they are connected; emptying it is a separate
    // action with its own question.
    EXPECT_THAT(context().buf, SizeIs(3));
}

TEST_F(SettlementsWindow, AsksBeforeConnectingUnequalSumsAndCancelsWithoutAChange)
{
    open_customer();
    double_click_row(charges, 0);
    // A single click chooses the payment without marking it, yet it counts against the marked
    // charge: 1,000.00 - 400.00 gives the 600.00 in the title of the question.
    click_row(payments, 1);

    click("połącz");
    const test::SeenMessage question = answer_no("zgodne kwotowo");
    EXPECT_EQ(question.title, "Jesteś pewien?!...  Róźnica wynosi: 600.00");
    // Refusing keeps the mark, so the same click can ask again below.
    EXPECT_EQ(grid_column(charges, "#"), QStringList{"#"});

    click("połącz");
    answer_yes("zgodne kwotowo");
    // Agreeing to the unequal sums only leads to the key dialog. Escape there must leave both the
    // lists and the stored keys as they were.
    press(Qt::Key_Escape);
    EXPECT_THAT(grid_rows(payments), SizeIs(2));
    EXPECT_EQ(line(second_payment).dokument_k, "WB 2");
    EXPECT_TRUE(line(invoice).rozlicz.is_empty());
}

// Walks through three states in order: an account chosen but not analysed, analysed with blank key
// panels, and analysed with a payment loaded. Only in the last may the buttons write to the book.
TEST_F(SettlementsWindow, ListsActOnNothingUntilTheAccountIsAnalysedAndARowLoaded)
{
    open_page();
    click("Należności");
    set_checked("ch_niez", false);
    click("Należności");
    EXPECT_THAT(grid_column("Grid1", "Konto"), ElementsAre("201-0001-000000", "201-0002-000000"));
    EXPECT_TRUE(text("pole_adres").startsWith("201-0001-000000   ODBIORCA SP. Z O.O."));
    // Chosen, not analysed: the lists stay blank and their buttons do nothing.
    EXPECT_THAT(grid_rows(charges), IsEmpty());
    click("połącz");
    click("bt_f");

    // Return in the account list starts the analysis that choosing the account did not.
    focus("Grid1");
    press(Qt::Key_Return);
    ASSERT_THAT(grid_rows(payments), SizeIs(2));
    // After an analysis the key panels are blank, so "T" must not write their blank key.
    click("bt_z");
    EXPECT_EQ(line(first_payment).dokument_k, "FV 1/25");

    // Loads the payment into the key panel, which gives "T" a line to write to.
    click_row(payments, 1);
    EXPECT_EQ(text("ptz"), "WB 2");
    EXPECT_EQ(grid_column(charges, "Kwota"), QStringList{"1,000.00"});
    // Typed in small letters to show that the symbol is stored in capitals, as "FV".
    fill("psz", "fv");
    fill("ptz", "FV 1/25");
    fill("pdz", "2025.03.10");
    click("bt_z");
    EXPECT_EQ(line(second_payment).symbol_k, "FV");
    EXPECT_EQ(line(second_payment).dokument_k, "FV 1/25");
    EXPECT_TRUE(line(second_payment).time_upd.is_empty());
    // Chosen again, the payment now shares the invoice's key: the charge is lit and the key's totals agree.
    click_row(payments, row_with(payments, "400.00"));
    EXPECT_EQ(text("lab_fakt"), "1,000.00");
    EXPECT_EQ(text("lab_zapt"), "1,000.00");
    EXPECT_EQ(row_style(charges, 0).background, QColor(0, 255, 255));

    // Writing a key does not settle anything by itself. The balanced lines leave the lists, and
    // the invoice is marked settled, only when the settlements are worked out again.
    click("przelicz rozrachunki");
    EXPECT_THAT(grid_rows(charges), IsEmpty());
    EXPECT_TRUE(line(invoice).rozlicz.is_settled());
}

// A moved payment is stored with the role of a charge, so working out the settlements again must
// keep it there.
TEST_F(SettlementsWindow, MovesAPaymentAmongTheChargesForGood)
{
    open_page();
    // With no payment chosen there is nothing to move, so the button is off until a row of the
    // payments is clicked.
    EXPECT_FALSE(is_enabled("< do faktur"));
    open_customer();
    click_row(payments, 1);
    ASSERT_TRUE(is_enabled("< do faktur"));
    click("< do faktur");

    // Among the charges the payment counts with the opposite sign, so 400.00 paid reads as
    // -400.00.
    EXPECT_THAT(grid_column(charges, "Kwota"), ElementsAre("1,000.00", "-400.00"));
    EXPECT_EQ(line(second_payment).stat_roz, SettlementRole(SettlementRole::charge));
    click("przelicz rozrachunki");
    EXPECT_THAT(grid_column(charges, "Kwota"), ElementsAre("1,000.00", "-400.00"));
}

TEST_F(SettlementsWindow, ReadsTheListsAgainInPlaceOfMovingALineThatAnotherCopyHasChanged)
{
    open_customer();
    click_row(payments, 1);
    // Another copy gives the payment the invoice's key, under which the three lines balance.
    book().change(ZAPISY, second_payment, [](Zapis& paid) {
        paid.symbol_k = "FV";
        paid.dokument_k = "FV 1/25";
    });
    click("< do faktur");

    expect_message("Zapisy zmienił w międzyczasie inny użytkownik");
    // The move is refused: the stored role stays at its default, while the other copy's key is
    // kept.
    EXPECT_EQ(line(second_payment).stat_roz, SettlementRole());
    // The lists are read again with the new key, under which 1,000.00 meets 600.00 and 400.00, so
    // nothing is left to show.
    EXPECT_THAT(grid_rows(charges), IsEmpty());
    EXPECT_THAT(grid_rows(payments), IsEmpty());
    EXPECT_TRUE(line(second_payment).rozlicz.is_settled());
}

// A compensating pair carries an amount from one key to another by two opposite rows in ZAP_DOD,
// which is why both creation and removal work on two records at a time.
TEST_F(SettlementsWindow, AddsACompensatingPairAndRemovesOnlyTheClickedOne)
{
    open_customer();
    right_click_row(payments, 1);
    expect_window("nal_dod");
    EXPECT_EQ(text("dk_k"), "WB 2");
    // Confirmed with the key and amount as proposed, the entry is refused; the dialog stays open,
    // so the next lines can correct it.
    click("Potwierdź");
    expect_message("Nie mogę zarejestrować takiego zapisu...");
    screenshot("settlement_additional_entry");
    fill("dk_k", "FV 1/25");
    fill("kw", "150,00");
    click("Potwierdź");
    ASSERT_THAT(book().rows(ZAP_DOD).all(), SizeIs(2));
    // The pair cancels under its key: only the rows are new, no sum changes.
    EXPECT_THAT(grid_rows(payments), SizeIs(4));
    EXPECT_EQ(text("lab_zap"), "1,000.00 zł");

    // The new rows may have shifted the payment, so it is found by its amount. The amount is typed
    // as "150" here and as "150,00" above, and both are accepted.
    right_click_row(payments, row_with(payments, "400.00"));
    fill("dk_k", "FV 1/25");
    fill("kw", "150");
    click("Potwierdź");
    ASSERT_THAT(book().rows(ZAP_DOD).all(), SizeIs(4));

    // Both pairs hold a row of -150.00 and either will do. The index stays good for the second
    // click, since refusing the question changes no rows.
    const int entry = row_with(payments, "-150.00");
    right_click_row(payments, entry);
    answer_no("Czy chcesz usunąć zapis dodatkowy na kwotę: -150.00 zł?");
    EXPECT_THAT(book().rows(ZAP_DOD).all(), SizeIs(4));
    right_click_row(payments, entry);
    answer_yes("Czy chcesz usunąć zapis dodatkowy na kwotę: -150.00 zł?");
    EXPECT_THAT(book().rows(ZAP_DOD).all(), SizeIs(2));
    // Two payments and the two rows of the remaining pair.
    EXPECT_THAT(grid_rows(payments), SizeIs(4));
}

// A search only chooses an account and never analyses it, so the lists of charges and payments
// stay blank to the end.
TEST_F(SettlementsWindow, SearchesTheAccountsByBeginningAndByContent)
{
    open_page();
    click("Należności");
    // With ch_niez still checked only the account with 250.00 is listed; the customer with 0.00
    // appears after the box is cleared.
    EXPECT_THAT(grid_column("Grid1", "Konto"), ElementsAre("201-0002-000000"));
    set_checked("ch_niez", false);
    click("Należności");
    EXPECT_EQ(colour("bt_nal"), QColor(0, 255, 0));

    click("Zobowiązania");
    EXPECT_THAT(grid_column("Grid1", "Konto"), ElementsAre("202-0001-000000"));
    EXPECT_EQ(colour("bt_nal"), QColor(224, 223, 227));
    EXPECT_EQ(text("lab_sal"), "Saldo konta: 0.00  MA zł");
    click("Należności");

    fill("pole_seek", "201-0002");
    EXPECT_EQ(current_cell("Grid1", "Konto"), "201-0002-000000");
    EXPECT_EQ(text("lab_sal"), "Saldo konta: 250.00  WN zł");
    // The journal marks the lines of the account chosen here.
    EXPECT_EQ(context().akt_knt, Account("201-0002-000000"));
    // Found by its description, so the list stands in that order, where the other customer comes first.
    fill("pole_seek", "ODB");
    EXPECT_EQ(current_cell("Grid1", "Konto"), "201-0001-000000");
    EXPECT_THAT(grid_column("Grid1", "Opis"), ElementsAre("DRUGI ODBIORCA", "ODBIORCA SP. Z O.O."));
    // The button looks for the text anywhere in the description, starting from the top: first
    // "DRUGI ODBIORCA" in row 0, then "ODBIORCA SP. Z O.O." in row 1. The third click finds no
    // further match and stays where it is.
    click(">");
    EXPECT_EQ(current_cell("Grid1", "Konto"), "201-0002-000000");
    click(">");
    EXPECT_EQ(current_cell("Grid1", "Konto"), "201-0001-000000");
    click(">");
    EXPECT_EQ(current_cell("Grid1", "Konto"), "201-0001-000000");
    EXPECT_THAT(grid_rows(charges), IsEmpty());
}

TEST_F(SettlementsWindow, EditsTheSettingsAndShowsTheNewAccounts)
{
    open_page();
    EXPECT_EQ(text("lb_nal"), "201,");
    EXPECT_EQ(text("lb_zob"), "202,");
    click("opcje");
    expect_window("nal_opc");
    EXPECT_EQ(text("lab_err"), "error");
    screenshot("settlement_settings");
    // The fields count from 1 and the saved arrays from 0, so pn2 is nal_n[1] and w4 is nal_w[3].
    fill("pn2", "202");
    fill("pz2", "");
    fill("w4", "gbp");
    set_checked("ch_dat", false);
    click("Zapisz");

    EXPECT_EQ(text("lb_nal"), "201,202,");
    EXPECT_EQ(text("lb_zob"), "");
    const SettlementSettings& saved = context().settings.settlements;
    EXPECT_EQ(saved.nal_n[1], "202");
    // A blank account prefix is stored as "000", and the label of the payables leaves such an
    // entry out. A currency code is stored in capitals.
    EXPECT_EQ(saved.nal_z[1], "000");
    EXPECT_EQ(saved.nal_w[3], "GBP");
    EXPECT_EQ(saved.nal_dat, 0);
    // Read from the file into a separate object, so the check does not pass on the settings in
    // memory alone.
    SettlementSettings stored;
    restore_settings_file(settings_path<SettlementSettings>(year_path()), stored);
    EXPECT_EQ(stored.nal_n[1], "202");

    click("opcje");
    fill("pn3", "203");
    // Escape drops what was typed, so "203" must not reach the label.
    press(Qt::Key_Escape);
    EXPECT_EQ(text("lb_nal"), "201,202,");
}

TEST_F(SettlementsWindow, ClearsThePostingClipboardWhenTheUserAgrees)
{
    open_customer();
    double_click_row(charges, 0);
    // The second double click takes the mark off but does not take the line out of the buffer:
    // each double click adds to it, and the count is 2.
    double_click_row(charges, 0);
    EXPECT_EQ(grid_column(charges, "#"), QStringList{""});
    EXPECT_EQ(text("lab_buf"), "2");
    click("czyść buf.");
    const test::SeenMessage asked = answer_no("Czy mam go wyczyścić?");
    EXPECT_TRUE(asked.text.contains("201-0001-000000  WN  1000.00")) << asked.text.toStdString();
    click("czyść buf.");
    answer_yes("Czy mam go wyczyścić?");
    // Only the positive answer empties the buffer; after the refusal above, the same click had to
    // ask again.
    EXPECT_EQ(text("lab_buf"), "0");
    EXPECT_THAT(context().buf, IsEmpty());
}

TEST_F(SettlementsWindow, ListsTheAccountsLinesAndClearsTheKeyOfOne)
{
    open_page();
    click("pokaż dziennik");
    // No account has been chosen yet, so there are no lines to list.
    expect_message("Nie znalazłem żadnych zapisów....");
    open_customer();
    click("pokaż dziennik");
    expect_window("pok_zaps");
    EXPECT_EQ(title(), "Zapisy konta: 201-0001-000000");
    // The number is stanowisko, pozycja and zapis, the last two padded with zeros: the second
    // post, 1, 2 and 1, reads "1 / 00002 / 001".
    EXPECT_THAT(grid_column("grid_zaps", "Numer zapisu"),
                ElementsAre("1 / 00001 / 001", "1 / 00002 / 001", "1 / 00003 / 001"));
    EXPECT_THAT(grid_column("grid_zaps", "Kwota WN"), ElementsAre("1,000.00", "", ""));
    EXPECT_THAT(grid_column("grid_zaps", "Kwota MA"), ElementsAre("", "600.00", "400.00"));
    screenshot("settlement_entry_list");

    click_row("grid_zaps", 2);
    click("Usuń kod transakcji");
    expect_message("Kod transakcji został usunięty...");
    // Removing the key writes fixed marks into the symbol and document and blanks only the date,
    // so a line without a key is not one with empty fields.
    EXPECT_EQ(line(second_payment).symbol_k, "##");
    EXPECT_EQ(line(second_payment).dokument_k, "- brak -");
    EXPECT_TRUE(line(second_payment).z_dnia_k.is_empty());

    double_click_row("grid_zaps", 0);
    expect_window("pok_dek");
    close_window();
    press(Qt::Key_Escape);
    expect_window("main_qal");
}

// Repeats the way from list to connection with keys alone, so it also fixes where the focus must
// stand after each step.
TEST_F(SettlementsWindow, WorksFromTheKeyboardAlone)
{
    open_page();
    click("Należności");
    set_checked("ch_niez", false);
    click("Należności");
    focus("Grid1");
    press(Qt::Key_Down);
    EXPECT_EQ(current_cell("Grid1", "Konto"), "201-0002-000000");
    press(Qt::Key_Up);
    // Moving with the arrows chooses accounts without analysing them; that takes Return, which
    // leaves the focus in the account list.
    EXPECT_THAT(grid_rows(charges), IsEmpty());
    press(Qt::Key_Return);
    EXPECT_THAT(grid_rows(charges), SizeIs(1));
    EXPECT_EQ(focused(), "Grid1");

    focus(payments);
    press(Qt::Key_Down);
    EXPECT_EQ(text("ptz"), "WB 2");
    focus("bt_con");
    press(Qt::Key_Return);
    answer_yes("zgodne kwotowo");
    expect_window("get_trn");
    EXPECT_EQ(focused(), "pole_sym");
    // Enter steps through the dialog's fields: two presses lead from pole_sym to pole_dat, and one
    // more there confirms the dialog.
    type("\n\n");
    EXPECT_EQ(focused(), "pole_dat");
    type("\n");
    // The second payment took the invoice's key, which now balances.
    EXPECT_EQ(line(second_payment).dokument_k, "FV 1/25");
    EXPECT_TRUE(line(second_payment).rozlicz.is_settled());
    EXPECT_THAT(grid_rows(payments), IsEmpty());
}

TEST_F(SettlementsWindow, ShowsEveryLineWhenAskedNotToPair)
{
    // This invoice carries the second payment's key, so 400.00 meets 400.00 under "WB 2" and both
    // are settled as soon as the account is analysed. That leaves 1,000.00 and 600.00 in the
    // lists.
    const RecordNo paid_invoice = post("WN", 400_zl, "FV", "FV 3", "WB 2");
    open_customer();
    EXPECT_THAT(grid_column(charges, "Kwota"), ElementsAre("1,000.00"));
    EXPECT_THAT(grid_column(payments, "Kwota"), ElementsAre("600.00"));
    EXPECT_TRUE(line(paid_invoice).rozlicz.is_settled());

    set_checked("ch_par");
    // The checkbox takes effect when the settlements are worked out again. Settled lines then show
    // too, and the payments add up to 600.00 + 400.00.
    click("przelicz rozrachunki");
    EXPECT_THAT(grid_column(charges, "Kwota"), ElementsAre("1,000.00", "400.00"));
    EXPECT_EQ(text("lab_zap"), "1,000.00 zł");

    // A list ordered by amount keeps its rows, and its current row stays current.
    click_row(payments, 0);
    click_header(payments, "Kwota");
    EXPECT_THAT(grid_column(payments, "Kwota"), ElementsAre("400.00", "600.00"));
    EXPECT_EQ(current_cell(payments, "Kwota"), "600.00");
    // The panel still shows that row, so "T" writes its key there.
    fill("ptz", "WB 1");
    click("bt_z");
    EXPECT_EQ(line(first_payment).dokument_k, "WB 1");

    // Both lists have to follow the same pair of size buttons and end at the same size.
    click("Command4");
    for (int step = 0; step < 8; ++step)
        click("Command5");
    EXPECT_EQ(find<QWidget>(charges).font().pointSize(), 12);
    EXPECT_EQ(find<QWidget>(payments).font().pointSize(), 12);
}

TEST_F(SettlementsWindow, AnalysesEachCurrencyApartInCurrencyMode)
{
    SettlementSettings& settings = context_settings();
    settings.nal_wal = 1;
    // Saved before the window is opened, so that the page starts in currency mode.
    save_settings(year_path(), settings);
    Zapis euro = line(post("WN", 430_zl, "FV", "FV 2/25", "FV 2/25"));
    // The amount in a foreign currency is taken from ilosc, so this line counts as 100.00 EUR and
    // its 430.00 in kwota does not show.
    euro.waluta = "EUR";
    euro.ilosc = 100_qty;
    book().update(ZAPISY, euro);

    open_customer();
    EXPECT_EQ(text("bw_2"), "EUR");
    // The account has lines in two currencies, so the third button has nothing to stand for.
    EXPECT_FALSE(is_enabled("bw_3"));
    EXPECT_THAT(grid_column(charges, "Kwota"), ElementsAre("1,000.00"));

    click("bw_2");
    EXPECT_EQ(text("lab_wal"), "EUR");
    EXPECT_EQ(text_colour("lab_wal"), QColor(255, 0, 0));
    EXPECT_THAT(grid_column(charges, "Kwota"), ElementsAre("100.00"));
    EXPECT_THAT(grid_rows(payments), IsEmpty());

    // A new date is shown in red and leaves the lists alone until the next analysis. Choosing a
    // currency then applies it, and lines dated 2025.03.10 fall after 2025.03.01, so none are
    // left.
    fill("pole_data", "2025.03.01");
    EXPECT_EQ(text_colour("pole_data"), QColor(255, 0, 0));
    EXPECT_THAT(grid_column(charges, "Kwota"), ElementsAre("100.00"));
    click("bw_1");
    EXPECT_THAT(grid_rows(charges), IsEmpty());
}

} // namespace
} // namespace qal

namespace qal {
namespace {

using testing::HasSubstr;

// The invoice has 1,000.00 - 600.00 = 400.00 open and is 53 days overdue, so the amount goes to
// the range from 31 to 60 days. The payment under "WB 2" matches no charge and gets a row of its
// own.
TEST_F(SettlementsWindow, AgeingPutsAnOverdueInvoiceInItsRangeAndCopiesItToAWorkbook)
{
    Zapis overdue = line(invoice);
    overdue.data_plat = "2025.01.20"_date;
    book().update(ZAPISY, overdue);
    open_customer();
    click("raporty");
    set_checked("ch_zer", false);
    expect_window("raps_nal");
    EXPECT_EQ(text("lab_plik"), "ROZL_N");
    EXPECT_EQ(control("opc_pzkr").toolTip(), "Zakres rozsądny oznacza dane kontrahenta, dokumentu i kwoty. Wszystkie "
                                             "dane to również inne szczegóły zapisu");
    screenshot("raps_nal");
    fill("pole_pth", "c:\\raporty");
    click("bt_dr");
    const QString printed = print_to_pdf("settlement/drk_czas");
    EXPECT_THAT(printed, HasText("od: 31 do: 60"));
    EXPECT_THAT(printed, HasText("FV 1/25"));
    // Three rows are a heading, the invoice and the unassigned payment. The invoice's 400.0 is in
    // dni_2 with dni_1 at zero, while the payment's stands in dni_x.
    EXPECT_THAT(run_python("import sys, xlrd\n"
                           "sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                           "head = sheet.row_values(0)\n"
                           "row = dict(zip(head, sheet.row_values(1)))\n"
                           "unassigned = dict(zip(head, sheet.row_values(2)))\n"
                           "print(sheet.nrows, row['dokument_k'], row['dni'], row['dni_1'], row['dni_2'],\n"
                           "      unassigned['rodzaj'], unassigned['dni_x'])",
                           {drive_c("raporty/STRU_CZAS_N.XLS")}),
                HasText("3 FV 1/25 53.0 0.0 400.0 X 400.0"));
}

TEST_F(SettlementsWindow, StateReportTellsOfItsFileOnlyOnceWrittenAndPrintsEitherWay)
{
    open_customer();
    click("raporty");
    set_checked("ch_zer", false);
    fill("pole_pth", "c:\\raporty");
    click("DBF");
    click("bt_gen");
    expect_message("Plik c:\\raporty\\ROZL_N został wygenerowany...");
    EXPECT_THAT(print_to_pdf("settlement/drk_rozl"), HasText("Stan rozliczeń"));
    EXPECT_THAT(
        run_python("import sys, dbfread\n"
                   "print(*[(r['DOKUMENT_K'], r['KWOTA_WN'], r['KWOTA_MA']) for r in dbfread.DBF(sys.argv[1])])",
                   {drive_c("raporty/ROZL_N.DBF")}),
        HasText("('FV 1/25', 1000.0, 0.0) ('FV 1/25', 0.0, 600.0) ('WB 2', 0.0, 400.0)"));

    remove_file(drive_c("raporty/ROZL_N.DBF"));
    // A folder with the file's name makes the writing fail. The file from the first run has to go
    // first, as both cannot have the same name.
    make_folder(drive_c("raporty/ROZL_N.DBF"));
    click("raporty");
    set_checked("ch_zer", false);
    fill("pole_pth", "c:\\raporty");
    click("DBF");
    click("bt_gen");
    expect_message("ROZL_N.DBF");
    // The failed copy must not stop the printout, which still lists the invoice.
    EXPECT_THAT(print_to_pdf("settlement/drk_rozl_after_failure"), HasText("FV 1/25"));
}

TEST_F(SettlementsWindow, StateReportCopiesEveryFieldWithItsTimesAndAsksForTheServiceData)
{
    open_customer();
    click("raporty");
    set_checked("ch_zer", false);
    set_checked("ch_pt");
    click("bt_gen");
    expect_message("Jeśli chcesz rozliczyć prace w toku musisz wskazać (w opcjach) położenie WIN_MUV...");
    // The report stops at the question of the missing location, before any file is written.
    EXPECT_FALSE(file_exists(drive_c("ROZL_N.XLS")));

    set_checked("ch_pt", false);
    click("wszystkie dane");
    click("DBF");
    click("bt_gen");
    expect_message("Plik c:\\ROZL_N został wygenerowany...");
    // Closes the print dialog that follows the message, since this test checks only the file.
    cancel_dialog();
    EXPECT_THAT(
        run_python(
            "import sys, dbfread\n"
            "table = dbfread.DBF(sys.argv[1])\n"
            "times = [field.name for field in table.fields if field.type == 'T']\n"
            "print(hex(table.header.dbversion), len(table.field_names), times[-3:], *[(r['REKORD'], r['WSKAZNIK'],\n"
            "      r['RODZAJ'], r['ROZLICZ'], r['TIME_UPD']) for r in table][:1])",
            {drive_c("ROZL_N.DBF")}),
        HasText("0x30 48 ['TIME_REJ', 'TIME_UPD', 'TIME_TRN'] (1, 'ZAP', 'F', 'T', None)"));
}

TEST_F(SettlementsWindow, AgeingListsFirmsOrInvoicesWithEachAccountsSubTotal)
{
    // Leaves two open invoices on one account: 400.00 of the first and 250.00 of this one make
    // 650.00. The unassigned 400.00 is kept apart and is not deducted.
    post("WN", 250_zl, "FV", "FV 7/25", "FV 7/25");
    open_customer();
    click("raporty");
    set_checked("ch_zer", false);
    set_checked("ch_lista", false);
    click("bt_dr");
    expect_window("drk_stru");
    print_to_pdf("settlement/drk_stru");
    EXPECT_THAT(Printout(artifact_path("settlement/drk_stru.pdf")).amounts("201-0001-000000"),
                ElementsAre(650_zl, 650_zl, 400_zl));
    // With ch_lista cleared the account takes one row in place of one for each invoice, so the
    // sheet has a heading and a single row.
    EXPECT_THAT(run_python("import sys, xlrd\n"
                           "sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                           "row = dict(zip(sheet.row_values(0), sheet.row_values(1)))\n"
                           "print(sheet.nrows, row['konto'], row['kwota'], row['dni_x'])",
                           {drive_c("STRU_CZAS_N.XLS")}),
                HasText("2 201-0001-000000 650.0 400.0"));

    click("raporty");
    set_checked("ch_zer", false);
    click("z sumami pośrednimi");
    click("bt_dr");
    print_to_pdf("settlement/drk_czas_with_subtotals");
    EXPECT_THAT(Printout(artifact_path("settlement/drk_czas_with_subtotals.pdf")).amounts("Suma pośrednia"),
                ElementsAre(650_zl, 0_zl, 0_zl, 0_zl, 400_zl));
}

TEST_F(SettlementsWindow, AgeRangesFollowTheBoundsTyped)
{
    open_page();
    // Neither an account nor a kind of settlement has been chosen, so the report window must not
    // open.
    click("raporty");
    expect_message("Wskaż jakieś konto lub przynajmniej wybierz 'należności' czy 'zobowiązania'...");

    open_customer();
    click("raporty");
    fill("do1", "50");
    // Leaving the field moves the later bounds. Each range starts a day after the one before and
    // ends 30 days after its start: 50 gives 51 to 81, then 82 to 112, then 113 onwards.
    press(Qt::Key_Tab);
    EXPECT_EQ(text("od2"), "51");
    EXPECT_EQ(text("do2"), "81");
    EXPECT_EQ(text("od3"), "82");
    EXPECT_EQ(text("do3"), "112");
    EXPECT_EQ(text("od4"), "113");
    // A start typed by hand works in both directions: 105 pulls the end of the range before it to
    // 104 and pushes its own end to 135.
    fill("od3", "105");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("do2"), "104");
    EXPECT_EQ(text("do3"), "135");
    EXPECT_EQ(text("od4"), "136");
}

} // namespace
} // namespace qal
