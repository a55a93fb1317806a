/*
 * Operates the page of VAT registers through the running program: keeping registers and entries,
 * moving by month, totals, printouts and export. Tests put entries into the book first, open the
 * page and then check its grids, its messages, the stored rows or the file produced. Where the
 * order is reversed on purpose, the page has to cope with a book that changed after it was listed.
 */
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "shell/fiscal_year.h"
#include "shell/ui/letterhead.h"
#include "support/outside.h"
#include "support/printout.h"
#include "vat/ui/register_page.h"
#include "vat_fixture.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RegisterPage : public VatFixture {
protected:
    void add(int rejestr, const QString& dokument, Amount gross = 123.00_zl, Date day = {2025, 3, 10})
    {
        add_sample(book(), sample_entry(rejestr, dokument, gross, day));
    }
    QStringList documents() { return grid_column("grid_zap", "Dokument"); }

    Printout print(const QString& layout)
    {
        // Needs the window opened by "wydruki rejestrów". The layout name also names the PDF that
        // is read back, so a printout with another layout is not mistaken for the expected one.
        click("wydruk");
        print_to_pdf(layout);
        return Printout(artifact_path(layout + ".pdf"));
    }
};

TEST_F(RegisterPage, TakesARegisterAndItsEntryFromCreationToDeletion)
{
    open_page();
    click("nowy rejestr");
    fill("pole_rejestr", "2");
    fill("pole_nazwa", "Paliwo");
    click("zapisz");
    // Register 2 exists in the fixture. The refusal keeps what was typed, so changing the number
    // to 4 is enough.
    expect_message("Ten numer jest już zajęty");
    fill("pole_rejestr", "4");
    click("zapisz");
    EXPECT_EQ(text("bt_nowy"), "nowy");
    click("korekta opisu");
    fill("pole_nazwa", "Paliwo i części");
    click("zapisz");
    EXPECT_THAT(current_row("grid_rej"), ElementsAre("4", "Paliwo i części", "Z", ""));

    click("nowy zapis");
    fill("pole_dokument", "FV 1");
    // The NIP is completed on saving from its first three digits, as the address shown below
    // confirms.
    fill("pole_nip", "525");
    fill("pole_brutto", "1230");
    click("Zapisz");
    EXPECT_EQ(current_cell("grid_zap", "Netto"), "1,000.00");
    EXPECT_EQ(current_cell("grid_zap", "Poz."), "0");
    EXPECT_THAT(text("pole_adres"), HasText("525-000-22-22"));
    // A register with entries cannot be deleted. Moving its one entry to register 2 empties it,
    // and only then does "usuń" work.
    EXPECT_FALSE(is_enabled("usuń"));

    click("pokaż szczegóły");
    click("Popraw");
    fill("pole_rejestr", "2");
    click("Zapisz");
    EXPECT_THAT(documents(), IsEmpty());
    click("usuń");
    EXPECT_EQ(answer_yes("Czy rzeczywiście").title, "Rejestr nr:  4 Typ rejestru: zakupy");
    EXPECT_EQ(text("pole_rejestr"), "1");

    select_register(2);
    click("usuń zapis");
    answer_yes("Ostrożnie!!!");
    // Deleting an entry takes a yes and then this typed phrase before "Gotowe".
    type("kaczka pierwsza");
    click("Gotowe");
    EXPECT_THAT(documents(), IsEmpty());
    EXPECT_FALSE(book().rows(R_ZAKUP).exists() || book().rows(ADRESY).exists());
}

TEST_F(RegisterPage, ActsOnTheStoredRegisterWhateverIsTypedOrWasListed)
{
    // Inserted straight into the table, so that a register with the type X gets into the book.
    book().insert(REJESTRY, {9, "Bez typu", "X"});
    open_page();
    // Added after the page was listed, so the page does not show it yet. The deletion must be
    // refused because of what the book holds, and the list then catches up.
    add(1, "z innego stanowiska");
    click("nowy rejestr");
    // These values are only typed, not saved; the question must still name the stored register 1
    // and its type.
    fill("pole_rejestr", "2");
    fill("pole_status", "x");
    click("usuń");
    answer_yes("Rejestr nr:  1 Typ rejestru: zakupy");
    expect_message("Ten rejestr ma zapisy");
    EXPECT_THAT(documents(), ElementsAre("z innego stanowiska"));

    select_register(9);
    EXPECT_THAT(grid_column("grid_rej", "Num."), ElementsAre("1", "2", "3", "5"));
}

TEST_F(RegisterPage, BearsEveryButtonInABookWithoutRegisters)
{
    // The registers have to go before the page opens, so that it starts with none to select.
    book().remove(book().rows(REJESTRY));
    open_page();
    for (const char* button :
         {"wydruki rejestrów", "Generuj", "usuń", "korekta opisu", "pokaż szczegóły", "usuń zapis"})
        EXPECT_FALSE(is_enabled(button)) << button;
    for (const char* button : {"nowy zapis", "del", "bt_m3", "bt_gora", "bt_dol", "info"})
        click(button);
    expect_message("Musisz najpierw wskazać jakiś rejestr...");
    click("przelicz");
    expect_message("Nieznany typ rejestru... (0-)");
}

TEST_F(RegisterPage, ListsWhatAnImportBrought)
{
    open_main_window();
    std::unique_ptr<ui::Page> page;
    run([&] {
        // The page is made by hand here so that its import can be replaced by a callback that adds
        // one entry; the list must show that entry without being reopened.
        page.reset(make_register_page(RegisterWork::of(context()), PrintedBy::of(context()), context().paths,
                                      {.rej_imp = [this] { add(1, "z pliku"); }}));
        page->show();
        ui::activate(page.get());
    });
    click("Pobierz dane");
    EXPECT_THAT(documents(), ElementsAre("z pliku"));
    // The page is destroyed through run, as it was made, instead of when the pointer leaves scope.
    run([&] { page.reset(); });
}

TEST_F(RegisterPage, MovesByMonthAndDeletesAPeriod)
{
    add(1, "maj", 1.00_zl, {2025, 5, 2});
    add(1, "styczeń", 1.00_zl, {2025, 1, 2});
    add(1, "czerwiec", 1.00_zl, {2025, 6, 2});
    VatEntry early = sample_entry(1, "zeszłoroczny", 1230.00_zl, {2024, 12, 5});
    early.data = {2024, 12, 10};
    add_sample(book(), early);
    open_page();
    EXPECT_EQ(row_style("grid_zap", 0).background, ui::colour::red);
    screenshot("register_page");
    // March has no entry, so the move lands on the next one, in May. Nothing of this year follows
    // December, so bt_m12 stops at the last entry, in June, and not at December 2024.
    click("bt_m3");
    EXPECT_EQ(current_cell("grid_zap", "Dokument"), "maj");
    click("bt_m12");
    EXPECT_EQ(current_cell("grid_zap", "Dokument"), "czerwiec");

    // The proposed period is accepted as it stands and covers just the entry of December 2024.
    click("del");
    screenshot("del_rej");
    click("Usuń");
    answer_yes("Na pewno?!");
    EXPECT_THAT(documents(), ElementsAre("styczeń", "maj", "czerwiec"));
}

/// In a fiscal year from July to June, with March active, a September is the one of the first calendar year.
TEST_F(RegisterPage, MovesToTheMonthOfAFiscalYearThatSpansTwoCalendarYears)
{
    save_settings(year_path(), FiscalYear{{2024, 7}, {2025, 6}});
    add(1, "wrzesień", 1.00_zl, {2024, 9, 2});
    add(1, "styczeń", 1.00_zl, {2025, 1, 2});
    add(1, "marzec", 1.00_zl, {2025, 3, 2});
    open_page();
    // September has to mean 2024-09 and January 2025-01. Taken as 2025-09, the first would lie
    // after every entry and miss "wrzesień".
    for (const auto& [button, document] : {std::pair{"bt_m9", "wrzesień"}, {"bt_m1", "styczeń"}}) {
        click(button);
        EXPECT_EQ(current_cell("grid_zap", "Dokument"), document) << button;
    }
}

TEST_F(RegisterPage, SumsAndPrintsTotalsThatAgreeWithTheEntries)
{
    add(1, "FV 1/03/2025", 1230.00_zl);
    add(1, "luty", 123.00_zl, {2025, 2, 3});
    add(3, "wycofany");
    VatEntry mixed = sample_entry(1, "FV 2/03/2025", 0.00_zl);
    // A gross of 100 plus the percentage gives a net of 100.00 at each rate: 124.00, 108.00 and
    // 100.00, together 332.00 with 32.00 VAT.
    for (Rate rate : {Rate::p24, Rate::p8, Rate::zw})
        mixed.amounts += at_one_rate(Amount::whole(100 + percent(rate)), rate);
    mixed.markers.tick(Marker::mpp);
    add_sample(book(), mixed);
    VatEntry sale = sample_entry(5, "FS 1", 246.00_zl);
    sale.markers.tick(Marker::gtu_12);
    add_sample(book(), sale);
    open_page();

    click("info");
    // March alone is summed: 1230.00 + 332.00 = 1562.00. The 123.00 of February must stay out.
    EXPECT_EQ(texts({"pole_br", "pole_nt", "pole_vt", "pole_n1", "pole_v3", "pole_n10"}),
              "1,562.00 1,300.00 262.00 1,000.00 8.00 100.00");
    screenshot("rej_pok");
    fill("pole_miesiac", "13");
    click("przelicz");
    expect_message_titled("Nie będzie wydruku");
    fill("pole_miesiac", "2");
    fill("pole_od", "2025.02.30");
    click("przelicz");
    expect_message("Daty muszą mieć sens...");
    click("rezygnacja");

    click("wydruki rejestrów");
    screenshot("rej_druk");
    const Printout detail = print("rej_vatz");
    // The row gives the gross, then net and VAT at 24, 23 and 8 %, the exempt net, and last the
    // totals 1300.00 and 262.00.
    EXPECT_THAT(detail.amounts("Razem rejestr"), ElementsAre(1562.00_zl, 100.00_zl, 24.00_zl, 1000.00_zl, 230.00_zl,
                                                             100.00_zl, 8.00_zl, 100.00_zl, 1300.00_zl, 262.00_zl));
    EXPECT_THAT(detail.text(), testing::HasSubstr("MPP"));

    click("wydruki rejestrów");
    click("wszystkie rejestry typu: ZAKUP");
    // Withdrawn VAT counts against the totals: net and VAT are negative while the gross stays
    // positive.
    EXPECT_THAT(print("rej_zbi").amounts("VAT wycofany"),
                ElementsAre(123.00_zl, -100.00_zl, -23.00_zl, -100.00_zl, -23.00_zl));

    select_register(5);
    click("wydruki rejestrów");
    EXPECT_THAT(print("rej_vats").text(), testing::HasSubstr("GTU_12"));

    click("wydruki rejestrów");
    // The only sale of register 5 is in March, so finding nothing means that the two clicks leave
    // month 03 out.
    click("Wszystkie miesiące");
    click("03");
    click("wydruk");
    expect_message("Nie znaleziono żadnych zapisów");
}

TEST_F(RegisterPage, ExportsAWorkbookAndReportsOneThatItCannotWrite)
{
    VatEntry sale = sample_entry(5, "FS 1", 1230.00_zl);
    // Two name parts of 50 characters make the contractor's text long enough for the 100
    // characters expected in the workbook.
    sale.contractor.nazwa_2 = sale.contractor.nazwa_4 = QString(50, 'x');
    add_sample(book(), sale);
    add(1, "obcy");
    open_page();
    select_register(5);
    click("Generuj");
    expect_message("Plik: c:\\raporty\\REJ_S_05 został wygenerowany...");
    const QString workbook = drive_c("raporty/REJ_S_05.XLS");
    // Two rows are the header and the one sale; the entry "obcy" of register 1 must not be
    // exported. The amounts arrive as numbers, not as text.
    EXPECT_THAT(run_python("import sys, xlrd\n"
                           "sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                           "row = sheet.row_values(1)\n"
                           "print(sheet.nrows, sheet.ncols, len(row[7]), *row[8:11], row[15])",
                           {workbook}),
                HasText("2 23 100 525-000-22-22 1230.0 1000.0 230.0"));

    remove_file(workbook);
    // A folder under the workbook's own name makes the file impossible to create; the file has to
    // be removed first to free that name.
    make_folder(workbook);
    click("Generuj");
    expect_message("Nie mogę utworzyć pliku w podanej lokalizacji...");
}

} // namespace
} // namespace qal
