/*
 * Drives the balance confirmation and payment demand windows from the receivables list and checks
 * the printed letters together with what is stored. The fixture gives each of two customers one
 * open invoice, and open_customer brings the list up with the first one analysed. Printing a
 * demand also registers it, with its items and a CRM entry, and may save edited texts in the
 * settlement settings. Tests that need other settings, currency or files prepare them before the
 * window opens.
 */
#include "ledger/sibling_register.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "receivable_account.h"
#include "shell/tables/chart.h"
#include "shell/tables/crm.h"
#include "shell/tables/journal.h"
#include "shell/tables/settlements.h"
#include "support/ui/program_test.h"

namespace qal {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// A customer with an invoice of 1,234.56 overdue since February and a second one with an invoice of its own.
class LettersWindow : public ProgramTest {
protected:
    LettersWindow()
    {
        add_account("201-0001-000000", "ODBIORCA SP. Z O.O.", 1234.56_zl);
        add_account("201-0002-000000", "DRUGI ODBIORCA", 250_zl);
        // Only the first customer gets an address card. Its third line holds postcode and town
        // together, and the letter window splits it into two fields.
        book().insert(ADR_KNT, {.konto = Account("201-0001-000000"),
                                .nazwa_1 = "Zakład Śliwa",
                                .nazwa_2 = "Łódź",
                                .nazwa_3 = "90-001 Łódź",
                                .nazwa_4 = "ul. Żółta 5"});
        // Balances set on the chart rows above equal these invoices, so the lists and the journal
        // agree.
        post("201-0001-000000", 1234.56_zl, "FV 7/25", "2025.02.24"_date);
        post("201-0002-000000", 250_zl, "FV 8/25", "2025.03.01"_date);
    }

    void add_account(const char* number, const char* description, Amount balance)
    {
        book().insert(KONTA, receivable_account(number, description, balance));
    }
    void post(const char* account, Amount amount, const char* document, Date due)
    {
        Zapis line;
        line.rok = 2025;
        line.miesiac = 2;
        line.stanowisko = 1;
        line.pozycja = ++position_;
        line.zapis = 1;
        // All invoices share one document date, so tests tell them apart by due date. The key
        // repeats the line's own symbol and document, which leaves each invoice open with no
        // payment against it.
        line.data = line.z_dnia = line.z_dnia_k = "2025.02.10"_date;
        line.data_plat = due;
        line.symbol = line.symbol_k = "FV";
        line.dokument = line.dokument_k = document;
        line.konto = Account(account);
        line.strona = "WN";
        line.kwota = amount;
        book().insert(ZAPISY, line);
    }

    /// Lists the receivables and analyses the first customer.
    void open_customer()
    {
        open_main_window();
        click("Analizy, raporty, rozliczenia");
        click("Należności, zobowiązania");
        click("Należności");
        // A click both chooses the account and analyses it, whereas moving with the arrow keys
        // only chooses it.
        click_row("Grid1", 0);
    }

private:
    int position_ = 0;
};

TEST_F(LettersWindow, ConfirmsTheOverdueInvoiceAsOursThenDemandsItAtTheSecondLevelWithACopy)
{
    open_customer();
    click("Potwier.salda");
    expect_window("nal_pts");
    EXPECT_EQ(title(), "Potwierdzenie salda - 201-0001-000000");
    EXPECT_EQ(text("pole_miasto"), "Łódź");
    EXPECT_EQ(text("pole_kod"), "90-001");
    EXPECT_THAT(grid_column("Grid1", "Obciążenie"), ElementsAre("1,234.56"));
    // The same amount is written differently in each place: 1,234.56 in the grid, 1234.56 in the
    // field and 1 234,56 on the printed confirmation.
    EXPECT_EQ(text("pole_nasze"), "1234.56");
    EXPECT_EQ(text("pole_wasze"), "0.00");
    screenshot("balance_confirmation");
    click("Drukuj");
    const QString confirmation = print_to_pdf("drk_pts");
    EXPECT_THAT(confirmation, AllOf(HasText("POTWIERDZENIE SALDA"), HasText("Nasze"), HasText("1 234,56"),
                                    HasText("FV 7/25"), HasText("na dzień: 2025.03.14"), HasText("90-001 Łódź"),
                                    HasText("Jednocześnie prosimy o niezwłoczne uregulowanie"), HasText("ODCINEK B")));
    click("Rezygnacja");

    click("Wezw.do zapł.");
    expect_window("nal_wez");
    // Counted from the due date 2025.02.24 to 2025.03.14: 4 days left in February and 14 in March
    // make 18.
    EXPECT_THAT(grid_column("Grid1", "dni"), ElementsAre("18"));
    EXPECT_EQ(text("pole_nasze"), "1234.56");
    click("Wezwanie drugie");
    EXPECT_EQ(text("LAB_TYT"), "PONOWNIE WEZWANIE DO ZAPŁATY");
    EXPECT_TRUE(text("pole_info1").startsWith("Informujemy, że w dalszym ciągu"));
    screenshot("payment_demand");
    click("Drukuj wezwanie");
    EXPECT_THAT(print_to_pdf("drk_wez"),
                AllOf(HasText("Oryginał"), HasText("PONOWNE WEZWANIE DO ZAPŁATY"), HasText("1 234.56 zł"),
                      HasText("łączną kwotę 1234.56"), HasText("(stan na dzień: 2025.03.14))"), Not(HasText("Kopia"))));
    // With the sheet option left as it is, the copy has a print dialog of its own after the
    // original's.
    EXPECT_THAT(print_to_pdf("drk_wez_kopia"), AllOf(HasText("Kopia"), HasText("FV 7/25")));

    const std::vector<WezList> demands = book().rows(wez_list1).all();
    ASSERT_THAT(demands, SizeIs(1));
    // The kind stored is the level chosen with the button, "2" for the second demand.
    EXPECT_EQ(demands[0].rodzaj, "2");
    EXPECT_EQ(demands[0].kwota, 1234.56_zl);
    EXPECT_EQ(demands[0].time_rej, now);
    EXPECT_THAT(book().rows(wez_par1).all(), SizeIs(1));
    const std::vector<Crm> notes = book().rows(crm09).all();
    ASSERT_THAT(notes, SizeIs(1));
    EXPECT_EQ(notes[0].wizyta, Account("201-0001-000000"));
    // The CRM description joins the first two lines of the address card with a space.
    EXPECT_EQ(notes[0].ktr_opis, "Zakład Śliwa Łódź");
    // The registration box clears itself after the first print, and the repeat print below adds no
    // second demand or CRM entry.
    EXPECT_FALSE(is_checked("ch_rej"));

    // A second print in the same opening registers nothing more.
    click("Drukuj wezwanie");
    // One dialog for the original and one for the copy, both of which must be dismissed.
    cancel_dialog();
    cancel_dialog();
    EXPECT_THAT(book().rows(wez_list1).all(), SizeIs(1));
    EXPECT_THAT(book().rows(crm09).all(), SizeIs(1));
}

TEST_F(LettersWindow, OpensTheLettersOnTheChosenAccountAndDateNotOnWhatTheListsLastShowed)
{
    open_customer();
    focus("Grid1");
    // Moves to the second customer without analysing it, so Grid2 is empty and the letter cannot
    // rely on its contents.
    press(Qt::Key_Down);
    EXPECT_THAT(grid_rows("Grid2"), IsEmpty()) << "chosen, not analysed";
    fill("pole_data", "2025.03.05");

    click("Wezw.do zapł.");
    EXPECT_EQ(title(), "Wezwanie do zapłaty - 201-0002-000000");
    EXPECT_THAT(grid_column("Grid1", "Dokument"), ElementsAre("FV 8/25"));
    // From 2025.03.01 to the chosen 2025.03.05 is 4 days; with today's date it would be 13.
    EXPECT_THAT(grid_column("Grid1", "dni"), ElementsAre("4"));
    // Up to three invoices share a sheet with their copy when asked to.
    set_checked("ch_kart", false);
    // Original and copy now come out as one document, so a single dialog appears.
    click("Drukuj wezwanie");
    EXPECT_THAT(print_to_pdf("drk_wez2"), AllOf(HasText("Oryginał"), HasText("Kopia"), HasText("250.00 zł")));
    click("Rezygnacja");

    // Earlier than the invoices' date of 2025.02.10, so the confirmation has nothing to list. The
    // ch_spec box is then ticked and locked, and the letter prints without the table of items.
    fill("pole_data", "2025.02.05");
    click("Potwier.salda");
    EXPECT_THAT(grid_rows("Grid1"), IsEmpty()) << "nothing was posted by then";
    EXPECT_TRUE(is_checked("ch_spec"));
    EXPECT_FALSE(is_enabled("ch_spec"));
    click("Drukuj");
    EXPECT_THAT(print_to_pdf("drk_ptAB"), AllOf(HasText("POTWIERDZENIE SALDA"), Not(HasText("Obciążenie"))));
}

TEST_F(LettersWindow, CorrectsTheCardBeforePrintingAndAddressesTheEnvelopeAsTheFieldsShowIt)
{
    const QString register_folder = launch_path("centrala");
    make_folder(register_folder);
    // An empty file is enough here; the customers themselves are read from the DBF written next.
    replace_file(register_folder + "/HOB.DBC", {});
    write_dbf(register_folder + "/ODBIORCY.DBF",
              std::vector<SiblingCard>{{.kod = 1, .nazwa_1 = "ŚLIWA CENTRALA", .nip = "5210001122"}});
    GeneralSettings general;
    general.std_cent_pth = register_folder;
    save_settings(year_path(), general);

    open_customer();
    click("Potwier.salda");
    // The name is followed by three empty lines, for the parts of the card left blank, and then
    // the tax number.
    EXPECT_EQ(text("pole_cent"), "ŚLIWA CENTRALA\n\n\n\n5210001122");
    click("popraw dane");
    // The letter cannot be printed during a correction, but the envelope can, and it uses the
    // fields as typed while the stored card stays unchanged.
    EXPECT_FALSE(is_enabled("Drukuj"));
    fill("pole_miasto", "Kraków");
    fill("pole_kod", "30-001");
    click("Drukuj kopertę");
    EXPECT_THAT(print_to_pdf("drk_wezk"), AllOf(HasText("Zakład Śliwa"), HasText("30-001 Kraków")));
    EXPECT_EQ(book().rows(adr_knt1).first()->nazwa_3, "90-001 Łódź") << "not stored before zapisz";

    click("zapisz");
    EXPECT_TRUE(is_enabled("Drukuj"));
    // Saving joins postcode and town back into the card's third line.
    EXPECT_EQ(book().rows(adr_knt1).first()->nazwa_3, "30-001 Kraków");
}

// Rows changed, added or removed here belong to the letter's own list. Texts are kept for the
// level that is printed, and an edit is lost when another level is chosen first.
TEST_F(LettersWindow, EditsOnlyItsOwnListsAndKeepsTheTextsOfThePrintedLevel)
{
    open_customer();
    click("Wezw.do zapł.");
    fill("pole_fkw", "1000");
    click("popraw");
    EXPECT_THAT(grid_column("Grid1", "Wartość"), ElementsAre("1,000.00"));
    EXPECT_EQ(text("pole_nasze"), "1000.00");
    fill("pole_fdok", "FV 9/25");
    fill("pole_fkw", "0");
    click("dodaj");
    EXPECT_THAT(grid_column("Grid1", "Dokument"), ElementsAre("FV 7/25", "FV 9/25"));

    click_row("Grid1", 1);
    click("bt_del"); // a zero amount is never removed, and nobody is asked
    EXPECT_THAT(grid_rows("Grid1"), SizeIs(2));
    click_row("Grid1", 0);
    click("bt_del");
    // Refusing leaves the row in place, so the same button can ask again straight away.
    answer_no("Usunąć z listy?");
    click("bt_del");
    answer_yes("Usunąć z listy?");
    EXPECT_THAT(grid_column("Grid1", "Dokument"), ElementsAre("FV 9/25"));
    EXPECT_TRUE(is_enabled("Drukuj wezwanie"));

    fill("pole_info1", "Własny tekst @KWOTA@");
    click("Wezwanie ostateczne");
    EXPECT_TRUE(text("pole_info1").startsWith("Wzywamy do bezzwłocznej zapłaty")) << "the edit is discarded";
    fill("pole_info1", "Ostatnie wezwanie na @KWOTA@ (@DATA@)");
    click("Drukuj wezwanie");
    // The one remaining row has a zero amount, so @KWOTA@ becomes 0.00, and @DATA@ becomes the
    // letter's date.
    EXPECT_THAT(print_to_pdf("drk_wez_ostateczne"), HasText("Ostatnie wezwanie na 0.00 (2025.03.14)"));
    // The copy's dialog is dismissed, yet the demand is already registered, because the original
    // was printed.
    cancel_dialog();
    EXPECT_EQ(book().rows(wez_list1).first()->rodzaj, "3") << "registered though the copy was not printed";
    EXPECT_EQ(book().rows(wez_par1).first()->typ, "") << "added by hand";
    click("Rezygnacja");

    SettlementSettings saved;
    restore_settings_file(settings_path<SettlementSettings>(year_path()), saved);
    // The third level sits at index 2. The first level's text must still equal the default, since
    // it was never printed.
    EXPECT_EQ(saved.demands[2].a, "Ostatnie wezwanie na @KWOTA@ (@DATA@)");
    EXPECT_EQ(saved.demands[0].a, SettlementSettings().demands[0].a);
}

TEST_F(LettersWindow, DemandsAForeignCurrencyInItsOwnCode)
{
    SettlementSettings settings;
    settings.nal_wal = 1;
    save_settings(year_path(), settings);
    // The invoice is read back through its account and updated in place, keeping its 1,234.56 in
    // kwota while the foreign amount goes into ilosc.
    Zapis euro = book().rows(zapisy3).key(Account("201-0001-000000")).first().value();
    euro.waluta = "EUR";
    euro.ilosc = 287.1_qty;
    book().update(ZAPISY, euro);

    open_customer();
    click("bw_2");
    click("Wezw.do zapł.");
    EXPECT_EQ(text("pole_nasze"), "287.10");
    set_checked("ch_kart", false);
    click("Drukuj wezwanie");
    EXPECT_THAT(print_to_pdf("drk_wez2_eur"), HasText("287.10 EUR"));
    EXPECT_EQ(book().rows(wez_list1).first()->waluta, "EUR");
    // The demand's amount is the 287.10 of the currency, not its value in złoty. The _zl suffix
    // merely builds an Amount here, and the currency is told by waluta.
    EXPECT_EQ(book().rows(wez_list1).first()->kwota, 287.1_zl);
    EXPECT_EQ(book().rows(wez_par1).first()->waluta, "EUR");
}

TEST_F(LettersWindow, ADemandIsRecordedEvenWhenItsTextsCannotBeKept)
{
    open_customer();
    click("Wezw.do zapł.");
    set_checked("ch_kart", false);
    // A folder where the settings file should be: the book can be written, the file cannot.
    const QString texts = settings_path<SettlementSettings>(year_path());
    // Any file already at that path has to go first, or the folder could not be created there.
    remove_file(texts);
    ASSERT_TRUE(QDir().mkpath(texts));
    click("Drukuj wezwanie");
    print_to_pdf("drk_wez2_bez_ustawien");
    // The message names the path that could not be written. The demand and its CRM entry must
    // still be in the book afterwards.
    EXPECT_THAT(expect_message_titled("Są problemy...").text, HasText(texts));
    EXPECT_THAT(book().rows(wez_list1).all(), SizeIs(1));
    EXPECT_THAT(book().rows(crm09).all(), SizeIs(1));
}

} // namespace
} // namespace qal
