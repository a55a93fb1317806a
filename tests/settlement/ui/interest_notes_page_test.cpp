/*
 * Drives the interest note screens through the program's real windows and checks what reaches the
 * grids, the PDFs, the book and the settings files. The fixture posts one late-paid invoice. Tests
 * that need charged interest first join its payments to it, then go to the archive and the note
 * builder. Tests about the archive itself put finished notes or demands straight into the book
 * instead. The main window has to be open before the archive can be reached, and rows or settings
 * written for a test go in before the step that lists them.
 */
#include "platform/files/settings.h"
#include "settlement/interest_notes.h"
#include "shell/settings/year_settings.h"
#include "shell/tables/chart.h"
#include "shell/tables/crm.h"
#include "shell/tables/journal.h"
#include "shell/user.h"
#include "support/outside.h"
#include "support/printout.h"
#include "support/ui/program_test.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A customer's invoice of 1,000.00 due on 2025.01.24, paid late on 2025.03.10 with 600.00 under its key and
/// 400.00 under another.
class InterestNotesWindow : public ProgramTest {
protected:
    // The rows are inserted before a window exists, so the program finds them when it first lists
    // the accounts. The chart has two accounts, but the address card and the postings belong to
    // the first alone.
    InterestNotesWindow()
    {
        for (const auto& [number, description] :
             {std::pair("201-0001-000000", "ODBIORCA SP. Z O.O."), std::pair("201-0002-000000", "DRUGI ODBIORCA")}) {
            Konto row;
            row.konto = Account(number);
            row.opis = description;
            book().insert(KONTA, row);
        }
        AdrKnt card;
        card.konto = Account(konto);
        card.nazwa_1 = "Odbiorca Sp. z o.o.";
        card.nazwa_2 = "ul. Łąkowa 5, Łódź";
        book().insert(ADR_KNT, card);
        // Due 14 days after 2025.01.10, which is 2025.01.24. The record number is kept so that
        // tests can read the invoice back after a note has charged it.
        invoice = post("WN", 1000_zl, "FV", "FV 1/25", "2025.01.10"_date, "FV 1/25");
        post("MA", 600_zl, "WB", "WB 1", "2025.03.10"_date, "FV 1/25");
        // The key is the payment's own document, so this 400.00 does not match the invoice until
        // connect_the_payments joins the two.
        post("MA", 400_zl, "WB", "WB 2", "2025.03.10"_date, "WB 2");
    }

    // Inserts one journal line and returns its record number. It leaves the account's balance on
    // the chart row untouched, so a test that needs a balance must set it separately.
    RecordNo post(const char* side, Amount amount, const char* symbol, const char* document, Date day, const char* key)
    {
        Zapis line;
        line.rok = day.year();
        line.miesiac = day.month();
        line.stanowisko = 1;
        line.pozycja = ++position_;
        line.zapis = 1;
        line.data = day;
        line.symbol = symbol;
        line.dokument = document;
        line.z_dnia = day;
        // Invoices alone get a due date, and a payment's stays empty. Wrapping the symbol in
        // QString compares the text, where comparing two char pointers would compare addresses.
        line.data_plat = QString(symbol) == "FV" ? day.plus_days(14) : Date();
        // The key's symbol is the first two letters of the key: "FV 1/25" gives "FV" and "WB 2"
        // gives "WB".
        line.symbol_k = QString(key).left(2);
        line.dokument_k = key;
        // Every line carries the invoice's date in its key, payments too, whatever day they were
        // made.
        line.z_dnia_k = "2025.01.10"_date;
        line.konto = Account(konto);
        line.strona = side;
        line.kwota = amount;
        return book().insert(ZAPISY, line);
    }

    // Opens the main window itself, so a test calls this in place of open_main_window and can go
    // on directly to open_archive.
    void connect_the_payments()
    {
        open_main_window();
        click("Analizy, raporty, rozliczenia");
        click("Należności, zobowiązania");
        click("Należności");
        set_checked("ch_niez", false);
        // The list is asked for again once ch_niez is cleared, so the row clicked next comes from
        // a list made with the new setting.
        click("Należności");
        click_row("Grid1", 0);
        double_click_row("Grid2", 0);
        // Both rows of Grid3 are picked before they are joined, which is how the invoice comes to
        // have two payments and two interest amounts.
        double_click_row("Grid3", 0);
        double_click_row("Grid3", 1);
        click("połącz");
        expect_window("get_trn");
        click("Potwierdź");
    }

    void open_archive()
    {
        click("Analizy, raporty, rozliczenia");
        click("Przelewy / Noty odsetkowe");
    }

    /// Notes registered straight into the book, of one line each.
    void register_notes(std::initializer_list<int> numbers)
    {
        // Going through register_note skips the builder window, so these notes need no invoice in
        // the journal and leave the fixture's own invoice uncharged.
        const User writer{.has_user = "ANNA"};
        for (const int numer : numbers)
            register_note(
                book(), {.user = writer, .moment = now, .std_cent_odb = "000-0000"},
                {.numer = numer, .data_noty = "2025.03.14"_date, .konto = Account(konto)},
                {{.symbol = "FV", .dokument = "FV " + QString::number(numer), .kwota = 100_zl, .odsetki = 1_zl}});
    }

    // Initialised in the class, so it already has its value when the constructor body posts the
    // first lines.
    QString konto = "201-0001-000000";
    RecordNo invoice = 0;

private:
    int position_ = 0;
};

// Follows one note through its whole life: built, printed, registered, found in the archive and
// printed again. The order matters, because the duplicate is made from the registered note and
// later compared with the first PDF.
TEST_F(InterestNotesWindow, ChargesThePaidInvoicesInterestPrintsRegistersAndPrintsItAgainFromTheArchive)
{
    connect_the_payments();
    open_archive();
    screenshot("interest_notes_page");
    // Nothing has been registered yet, so there is no note to duplicate.
    EXPECT_FALSE(is_enabled("bt_dup"));
    click("Przygotowanie noty");
    expect_window("not_new");
    EXPECT_EQ(text("lab_konto"), konto);
    EXPECT_THAT(text("lab_nazwa").toStdString(), HasSubstr("Odbiorca Sp. z o.o."));
    EXPECT_THAT(text("lab_sal").toStdString(), HasSubstr(" WN"));
    EXPECT_EQ(context().akt_knt, Account(konto));

    // 45 days at 13 %: 9.62 on 600.00 and 6.41 on 400.00.
    EXPECT_THAT(grid_column("grid_fak", "Dokument"), ElementsAre("FV 1/25"));
    // The days run from 2025.01.24 to 2025.03.10, which is 7 + 28 + 10 = 45. On 600.00 that is 600
    // × 0.13 × 45 / 365 = 9.616, rounded to 9.62.
    EXPECT_THAT(grid_column("grid_lwp", "Odsetki"), ElementsAre("9.62", "6.41"));
    // Taking the invoice merges its two interest rows into a single note line, 9.62 + 6.41 =
    // 16.03.
    click(">>>");
    EXPECT_THAT(grid_column("grid_not", "Odsetki"), ElementsAre("16.03"));
    EXPECT_THAT(grid_column("grid_not", "Termin"), ElementsAre("2025.01.24"));
    EXPECT_THAT(text("lab_war").toStdString(), HasSubstr("16.03 zł"));
    EXPECT_EQ(text("pole_numer_n").trimmed(), "1");
    // The note belongs to this contractor: neither the list, its search nor a new list may change the account.
    for (const char* locked : {"Grid1", "pole_seek", "bt_odsw"})
        EXPECT_FALSE(is_enabled(locked)) << locked;
    screenshot("note_builder");

    click("Wydrukuj notę");
    // The original and the copy each bring up their own print dialog, so both must be answered, in
    // this order. The name given here is also the PDF's file name, used again at the end of the
    // test.
    const QString original = print_to_pdf("drk_not");
    const QString copy = print_to_pdf("drk_not_kopia");
    for (const QString& printed : {original, copy}) {
        EXPECT_THAT(printed.toStdString(), HasSubstr("NOTA ODSETKOWA NR: 1"));
        EXPECT_THAT(printed.toStdString(), HasSubstr("Odbiorca Sp. z o.o."));
        EXPECT_THAT(printed.toStdString(), HasSubstr("16.03 zł"));
    }
    EXPECT_THAT(original.toStdString(), HasSubstr("Oryginał"));
    EXPECT_THAT(copy.toStdString(), HasSubstr("Kopia"));

    click("Zarejestruj notę");
    // Registering empties the note and unlocks the account list, and it marks the invoice with the
    // note's number and a count of one.
    EXPECT_TRUE(is_enabled("Grid1"));
    EXPECT_THAT(grid_rows("grid_not"), IsEmpty());
    const Zapis charged = book().record(ZAPISY, invoice).value();
    EXPECT_EQ(charged.num_not, 1);
    EXPECT_EQ(charged.il_not, 1);
    EXPECT_THAT(book().rows(CRM).all(), SizeIs(1));
    click("Rezygnacja");

    EXPECT_THAT(grid_column("grid_nta", "Odsetki"), ElementsAre("16.03"));
    EXPECT_THAT(grid_column("grid_ntt", "Dokument"), ElementsAre("FV 1/25"));
    click("Duplikat");
    const QString duplicate = print_to_pdf("drk_not_duplikat");
    // The text is not needed, but the copy's dialog still has to be answered.
    print_to_pdf("drk_not_duplikat_kopia");
    // Compares the totals read from both PDFs, so the duplicate is held to what was really printed
    // the first time.
    EXPECT_EQ(Printout(artifact_path("drk_not_duplikat.pdf")).amounts("Razem odsetki"),
              Printout(artifact_path("drk_not.pdf")).amounts("Razem odsetki"));
    EXPECT_THAT(duplicate.toStdString(), HasSubstr("16.03 zł"));
}

// A line added by hand has no invoice behind it in the journal, so the duplicate can show its
// 10.00 only if registration stored the line itself. The expected total is 16.03 + 10.00 = 26.03.
TEST_F(InterestNotesWindow, AnAddedLineIsTheOneTypedAndItsInterestReachesTheDuplicate)
{
    connect_the_payments();
    open_archive();
    click("Przygotowanie noty");
    click(">>>");
    // The fields show the line just taken; what is typed over them is the line to add.
    fill("pole_sym", "FV");
    fill("pole_dok", "FV 9/25");
    fill("pole_kwt", "200.00");
    fill("pole_ods", "10.00");
    click("dodaj zapis");
    EXPECT_THAT(grid_column("grid_not", "Dokument"), ElementsAre("FV/FV 1/25", "FV/FV 9/25"));
    EXPECT_THAT(grid_column("grid_not", "Odsetki"), ElementsAre("16.03", "10.00"));
    EXPECT_THAT(text("lab_war").toStdString(), HasSubstr("26.03 zł"));

    click("Wydrukuj notę");
    // Named apart from the other tests' printouts, which run at the same time.
    print_to_pdf("added_line_drk_not");
    print_to_pdf("added_line_drk_not_kopia");
    click("Zarejestruj notę");
    click("Rezygnacja");
    click("Duplikat");
    print_to_pdf("added_line_drk_not_duplikat");
    print_to_pdf("added_line_drk_not_duplikat_kopia");
    EXPECT_THAT(Printout(artifact_path("added_line_drk_not_duplikat.pdf")).amounts("Razem odsetki"),
                ElementsAre(26.03_zl));
}

// Here no invoice is taken with >>> first, so the fields start without a line behind them. The
// note must end up with exactly one line, the typed one.
TEST_F(InterestNotesWindow, OnAFreshBuilderTheAddedLineIsTheOneTypedNotAnEmptyOne)
{
    connect_the_payments();
    open_archive();
    click("Przygotowanie noty");
    fill("pole_sym", "FV");
    fill("pole_dok", "FV 9/25");
    fill("pole_kwt", "200.00");
    fill("pole_ods", "10.00");
    click("dodaj zapis");
    EXPECT_THAT(grid_column("grid_not", "Dokument"), ElementsAre("FV/FV 9/25"));
    EXPECT_THAT(grid_column("grid_not", "Odsetki"), ElementsAre("10.00"));
    EXPECT_THAT(text("lab_war").toStdString(), HasSubstr("10.00 zł"));
}

TEST_F(InterestNotesWindow, LettersFromTheNoteBuilderStateTheOpenInvoicesNotThePaidOnesItLists)
{
    post("WN", 500_zl, "FV", "FV 2/25", "2025.02.10"_date, "FV 2/25");
    Konto row = book().rows(konta).key(Account(konto)).first().value();
    // The new invoice is a bare journal line, so the open balance of 500.00 is written to the
    // chart row by hand, and only that field is updated.
    row.sal_new_wn = 500_zl;
    book().update(KONTA, row, &Konto::sal_new_wn);
    connect_the_payments();
    open_archive();
    click("Przygotowanie noty");
    EXPECT_THAT(grid_column("grid_fak", "Dokument"), ElementsAre("FV 1/25"));

    click("Potwier.salda");
    expect_window("nal_pts");
    // The fully paid 1,000.00 invoice contributes nothing, which leaves the 500.00 of the open
    // one.
    EXPECT_EQ(text("pole_nasze"), "500.00");
    click("Rezygnacja");
    click("Wezw.do zapł.");
    expect_window("nal_wez");
    EXPECT_THAT(grid_column("Grid1", "Dokument"), ElementsAre("FV 2/25"));
    click("Rezygnacja");
    expect_window("not_new");
    // The letters' analysis marks nothing, and the note's list is as it was.
    EXPECT_FALSE(book().record(ZAPISY, invoice + 3)->rozlicz.is_settled());
    EXPECT_THAT(grid_column("grid_fak", "Dokument"), ElementsAre("FV 1/25"));

    set_checked("ch_zapl", false);
    EXPECT_THAT(grid_column("grid_fak", "Dokument"), ElementsAre("FV 1/25", "FV 2/25"));
    click_header("grid_fak", "Data noty");
    EXPECT_THAT(grid_column("grid_fak", "Dokument"), ElementsAre("FV 2/25", "FV 1/25"));
    // Sorted by due date, FV 1/25 (2025.01.24) comes before FV 2/25 (2025.02.24), the reverse of
    // the order the previous header gave.
    click_header("grid_fak", "termin");
    EXPECT_THAT(grid_column("grid_fak", "Dokument"), ElementsAre("FV 1/25", "FV 2/25"));
    click("Rezygnacja");
}

// Covers the two ways to delete a note. The right click removes it without a trace, while the
// button writes a deletion record and a CRM entry.
TEST_F(InterestNotesWindow, ADeletedNoteLeavesNoLinesToPrintOrDeleteAndOnlyTheButtonLogsIt)
{
    register_notes({5, 6});
    open_main_window();
    open_archive();
    EXPECT_THAT(grid_column("grid_nta", "Numer"), ElementsAre("6", "5"));

    right_click_row("grid_nta", 0);
    answer_yes("Czy rzeczywiście chcesz pozbyć się tej noty odsetkowej?!");
    EXPECT_THAT(grid_column("grid_nta", "Numer"), ElementsAre("5"));
    EXPECT_THAT(grid_rows("grid_ntt"), IsEmpty());
    for (const char* button : {"bt_dup", "bt_buf", "bt_usn"})
        EXPECT_FALSE(is_enabled(button)) << button;
    EXPECT_THAT(book().rows(DEL_ZAPS).all(), IsEmpty());

    // No row is chosen after the deletion and the buttons are off, so the remaining note must be
    // selected before it can be deleted.
    click_row("grid_nta", 0);
    click("usuń notę");
    answer_yes("Czy jesteś pewien, że chcesz usunąć notę nr: 5?");
    EXPECT_THAT(grid_rows("grid_nta"), IsEmpty());
    ASSERT_THAT(book().rows(DEL_ZAPS).all(), SizeIs(1));
    // The deletion record has its own number, 1, although the deleted note was number 5.
    EXPECT_EQ(book().rows(DEL_ZAPS).first()->num_ewid, 1);
    EXPECT_EQ(book().rows(CRM).first()->tresc, "Usunięto notę odsetkową nr: 5");
}

TEST_F(InterestNotesWindow, ADemandDeletedByRightClickLeavesNoItemsToDeleteAndNoTrace)
{
    for (const int number : {1, 2}) {
        // A demand and its item are tied by the same num_ewid and time_rej, so both rows get equal
        // values. Items are told apart by document, "FV 1" and "FV 2".
        WezList demand;
        demand.num_ewid = number;
        demand.time_rej = now;
        demand.konto = Account(konto);
        demand.kwota = 100_zl;
        book().insert(WEZ_LIST, demand);
        WezPart item;
        item.num_ewid = number;
        item.time_rej = now;
        item.dokument = "FV " + QString::number(number);
        item.kwota = 100_zl;
        book().insert(WEZ_PART, item);
    }
    open_main_window();
    open_archive();
    click("Wezwania do zapłaty - archiwum");
    EXPECT_THAT(grid_column("grid_wzl", "Ne."), ElementsAre("2", "1"));
    // The newest demand is on top and its items show without a click.
    EXPECT_THAT(grid_column("grid_wzt", "Dokument"), ElementsAre("FV 2"));
    screenshot("demands_archive");

    right_click_row("grid_wzl", 0);
    answer_yes("Czy rzeczywiście chcesz usunąć to wezwanie do zapłaty z archiwum?!");
    EXPECT_THAT(grid_column("grid_wzl", "Ne."), ElementsAre("1"));
    EXPECT_THAT(grid_rows("grid_wzt"), IsEmpty());
    EXPECT_FALSE(is_enabled("bt_usw"));
    EXPECT_THAT(book().rows(DEL_ZAPS).all(), IsEmpty());

    click_row("grid_wzl", 0);
    click("usuń wezwanie");
    answer_yes("Czy jesteś pewien, że chcesz usunąć wezwanie nr: 1?");
    EXPECT_THAT(grid_rows("grid_wzl"), IsEmpty());
    ASSERT_THAT(book().rows(DEL_ZAPS).all(), SizeIs(1));
    EXPECT_EQ(book().rows(DEL_ZAPS).first()->rodzaj, "WEZ");
    // The CRM entry takes the description from the chart of accounts, in capitals, and not the
    // name on the address card.
    EXPECT_EQ(book().rows(CRM).first()->ktr_opis, "ODBIORCA SP. Z O.O.");
}

TEST_F(InterestNotesWindow, TheBufferCarriesANotesLinesIntoTheNextNote)
{
    register_notes({5});
    open_main_window();
    open_archive();
    // The archive opens with its one note already chosen, so its line can be buffered without
    // clicking a row.
    click("zapis w buforze");
    expect_message("Ilość zapisanych pozycji: 1");
    click("Przygotowanie noty");
    click("z bufora");
    EXPECT_THAT(grid_column("grid_not", "Odsetki"), ElementsAre("1.00"));
    // A note of buffered lines leaves the accounts free.
    EXPECT_TRUE(is_enabled("Grid1"));
    click("Rezygnacja");
}

} // namespace
} // namespace qal

namespace qal {
namespace {

// Fields on the page are numbered from 1 and the saved periods from 0, so pole_od_9 corresponds to
// periods[8].
TEST_F(InterestNotesWindow, TheOptionsShiftThePeriodsUpEndEachBeforeTheNextAndRestoreTheDefaults)
{
    open_main_window();
    open_archive();
    click("Opcje");
    expect_window("not_opc");
    EXPECT_EQ(text("pole_od_9"), "2008.12.15");
    screenshot("interest_settings");
    click("bt_gora");
    EXPECT_EQ(text("pole_od_8"), "2008.12.15");
    // An empty date field still shows its dots, so they are removed before the text is compared
    // with nothing.
    EXPECT_EQ(text("pole_od_9").remove('.').trimmed(), "");
    fill("pole_adr", "Gdańsk");
    click("Zapisz");

    InterestSettings saved;
    ASSERT_TRUE(restore_settings_file(settings_path<InterestSettings>(year_path()), saved));
    EXPECT_EQ(saved.periods[7].ods_od, "2008.12.15"_date);
    EXPECT_EQ(saved.periods[7].ods_do, "2099.12.31"_date);
    // Each end is derived from the next start: the period from 2008.12.15 makes the one before it
    // end on 2008.12.14, and the last filled one runs to 2099.12.31.
    EXPECT_EQ(saved.periods[6].ods_do, "2008.12.14"_date);
    EXPECT_TRUE(saved.periods[8].ods_od.is_empty());
    EXPECT_EQ(saved.ods_adr, "Gdańsk");
    GeneralSettings general;
    restore_settings_file(settings_path<GeneralSettings>(year_path()), general);
    EXPECT_EQ(general.std_adrd, "Gdańsk");
    // The running program has taken over the new periods as well, not just the file.
    EXPECT_TRUE(context().settings.interest.periods[8].ods_od.is_empty());

    click("Opcje");
    click("domyślne");
    answer_yes("Czy rzeczywiście chcesz przywrócić domyślne wartości odsetek?");
    expect_message("Stawki domyślne pojawią się przy ponownym uruchomieniu programu...");
    // The defaults are restored by deleting the saved file, which is why the message speaks of the
    // next start.
    EXPECT_FALSE(QFile::exists(settings_path<InterestSettings>(year_path())));
}

TEST_F(InterestNotesWindow, TheOptionsShowTheEndsThatTheInterestIsComputedWith)
{
    // A file saved with a blank row while the period before it still ran on to 2099.
    InterestSettings stored;
    // Blanks the eighth row between two filled ones. The seventh must then end the day before the
    // ninth starts, 2008.12.14, and not at its stored 2099.12.31.
    stored.periods[7] = {};
    stored.periods[6].ods_do = "2099.12.31"_date;
    save_settings_file(settings_path<InterestSettings>(year_path()), stored);
    open_main_window();
    open_archive();
    click("Opcje");
    expect_window("not_opc");
    EXPECT_EQ(text("pole_do_7"), "2008.12.14");
    EXPECT_EQ(text("pole_do_8").remove('.').trimmed(), "");
    EXPECT_EQ(text("pole_do_9"), "2099.12.31");
}

} // namespace
} // namespace qal
