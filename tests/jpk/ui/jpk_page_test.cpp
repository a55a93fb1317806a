/*
 * Drives the program's JPK page and an earlier generator through their windows, and judges them by
 * saved settings, written files, database rows and what the page shows. Each test gets a fixture
 * with a fixed clock, a complete company and VAT registers, stores its own sales, purchases or
 * journal lines, and then opens the main window. Most runs go through one helper that picks a
 * kind, fills in the period and presses the button. Runs in one test share the book and the output
 * folder, so file counts and carried amounts depend on their order.
 */
#include "jpk/samples.h"
#include "platform/ui/kit.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "shell/tables/vat_return.h"
#include "support/ui/program_test.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* monthly = "JPK_VAT 7M - miesięczny";
constexpr const char* quarterly = "JPK_VAT 7K - kwartalny";
constexpr const char* ledger = "JPK-KR (1) (księgi rachunk)";
constexpr const char* registers = "JPK-VAT (3) (ewid.VAT - do września 2020)";

class JpkWindows : public ProgramTest {
protected:
    // Settings and registers are stored here, before a test opens the main window. The company's
    // folder is given as a Windows path, while folder holds the same directory as the tests reach
    // it; the two must change together.
    JpkWindows()
    {
        now = "2025.06.10 12:30:00"_time;
        ServedCompany company = complete_company();
        company.foa_folder = R"(c:\pliki do urzędu)";
        save_settings(root_path(), company);
        install([&](Installation& installation) { installation.line_adr = company.foa_adr; });
        make_folder(folder);
        add_registers(book());
    }

    void open_page()
    {
        open_main_window();
        return_to_page();
    }
    // Entering the page again reloads its fields from the saved company, so edits that no button
    // saved are gone.
    void return_to_page()
    {
        click("Kartoteka");
        click("Analizy, raporty, rozliczenia");
        click("JPK");
    }
    void generate(const char* kind, Month month)
    {
        // Each run gets its own second. Without this, two runs of the same kind and month would
        // have nothing in the clock to tell their files apart.
        now = now.plus_seconds(1);
        click(kind);
        fill("p_rod", QString::number(month.year));
        fill("p_mod", QString::number(month.month));
        click("Generuj JPK");
    }
    QString box(const QString& name) { return find<ui::TextBox>(name).value(); }

    const QString folder = drive_c("pliki do urzędu");
};

TEST_F(JpkWindows, TheKindAndThePeriodSetThePurposeAndTheReturn)
{
    // The three texts are joined: year 2025, month 3 and purpose 0 read as 202530. Below, 202451
    // is May 2024 with purpose 1.
    open_page();
    EXPECT_EQ(text("p_rdo") + text("p_mdo") + text("p_cel"), "202530");
    EXPECT_FALSE(is_checked("ch_dec"));

    // March ends a quarter, so the quarterly kind ticks the return; May does not, and the tick
    // goes.
    click(quarterly);
    EXPECT_TRUE(is_checked("ch_dec"));
    fill("p_mod", "5");
    fill("p_rod", "2024");
    EXPECT_FALSE(is_checked("ch_dec"));
    EXPECT_EQ(text("p_rdo") + text("p_mdo") + text("p_cel"), "202451");

    click(ledger);
    EXPECT_FALSE(is_visible("ch_s"));
    click(registers);
    EXPECT_TRUE(is_visible("ch_s"));
    EXPECT_EQ(text("p_cel"), "0");
    fill("p_rod", "2017");
    EXPECT_EQ(text("p_cel"), "1");

    // The fixture names the folder of the built companion program, hence ok; the root folder fails
    // the same check.
    EXPECT_EQ(text("lab_qv_jpk"), "ok");
    fill("p_qv_jpk", root_path());
    EXPECT_EQ(text("lab_qv_jpk"), "err.");
    EXPECT_EQ(text_colour("lab_qv_jpk"), ui::colour::red);
}

TEST_F(JpkWindows, EitherButtonSavesTheCompanyAndLeavingThePageDropsOtherEdits)
{
    open_page();
    EXPECT_FALSE(is_visible("p_imie"));
    click("osoba fizyczna");
    fill("p_data_ur", "1985-13-40");
    fill("p_gmina", " Wola ");
    // No kind is chosen yet, so nothing is generated, but the company is saved first: the
    // impossible date becomes 1900-01-01 and the spaces around Wola are cut.
    click("Generuj JPK");
    expect_message("Musisz wskazać rodzaj pliku JPK");
    const auto saved = load_settings<ServedCompany>(root_path());
    EXPECT_EQ(saved.foa_podmiot + saved.foa_data_ur + saved.foa_gmina, "F1900-01-01Wola");

    fill("p_data_ur", "1985.2.3");
    click("Zapamiętaj dane");
    generate(monthly, {2025, 3});
    fill("p_gmina", "Ochota");
    return_to_page();
    EXPECT_EQ(text("p_gmina"), "Wola");
    EXPECT_EQ(text("p_data_ur"), "1985-02-03");
    EXPECT_EQ(text("p_email"), "brak@example.com");
}

TEST_F(JpkWindows, AFailedWriteIsReportedAndRunsNoExchange)
{
    open_page();
    // July lies ahead of the fixed clock, 10 June 2025.
    generate(monthly, {2025, 7});
    expect_message_titled("2025-07-01 - 2025-07-31");

    fill("p_pth", root_path("nie ma"));
    generate(monthly, {2025, 3});
    expect_message(root_path("nie ma"));
    EXPECT_EQ(focused(), "p_pth");
    EXPECT_THAT(book().rows(DEC_VAT).all(), IsEmpty());

    // With an empty path the file goes to the book's own folder.
    fill("p_pth", "");
    generate(registers, {2025, 3});
    EXPECT_THAT(list_files(book().folder(), "JPK-VAT_*.xml"), SizeIs(1));
}

TEST_F(JpkWindows, AprilTakesUpTheOverpaymentOfMarch)
{
    // March owes 230 on sales and deducts 460 on purchases, which leaves 230 overpaid. April owes
    // 690, takes up those 230 as p_39 and has 460 left to pay in p_51.
    add_sale(book(), {2025, 3}, {.netto_23 = 1000_zl, .vat_23 = 230_zl});
    add_purchase(book(), {2025, 3}, {.netto_23 = 2000_zl, .vat_23 = 460_zl});
    add_sale(book(), {2025, 4}, {.netto_23 = 3000_zl, .vat_23 = 690_zl});

    open_page();
    generate(monthly, {2025, 3});
    const QString written = list_files(folder, "*.xml").front().path;
    const QString name = QFileInfo(written).fileName();
    // The order matters, because the box is compared with these paths joined line by line. The
    // last path adds _DEKLARACJA to the register's name, so written must be the register and not
    // the return.
    const QStringList paths{folder + '/' + name, book().file("pliki_jpk") + '/' + name, folder + "/JPK.CONFIG",
                            folder + "/DEC_NDPL.TXT",
                            folder + '/' + QFileInfo(written).completeBaseName() + "_DEKLARACJA.xml"};
    EXPECT_EQ(box("p_info2"), "Ilość faktur sprzedaży: 1\nWartość netto: 1000.00, kwota VAT: 230.00\n"
                              "Ilość faktur zakupu: 1\nWartość netto: 2000.00, kwota VAT: 460.00\n"
                              "\nZapisane pliki:\n" +
                                  paths.join('\n'));
    EXPECT_EQ(box("p_info"), file_text(written).remove(u'\r'));
    screenshot("jpk_wynik");
    generate(monthly, {2025, 4});

    const auto returns = book().rows(dec_vat).all();
    ASSERT_THAT(returns, SizeIs(2));
    EXPECT_EQ(returns[0].nadplata, 230_zl);
    EXPECT_EQ(std::tie(returns[1].p_39, returns[1].p_51, returns[1].nadplata), std::tuple(230_zl, 460_zl, 0_zl));
    EXPECT_THAT(contents(file_text(list_files(folder, "*_20250401_*_DEKLARACJA.xml").at(0).path), "P_39"),
                ElementsAre("230"));
}

void add_untidy_entries(Book& book, Month month)
{
    Sprzedaz marked{.netto_0 = 5_zl, .netto_8 = 100_zl, .vat_8 = 8_zl};
    // Every one-character field gets a T, so a flag added to the row later is covered without a
    // change here.
    for (const RowField& field : Sprzedaz::row_type().fields) {
        if (field.width == 1)
            field.set(&marked, QString("T"));
    }
    add_sale(book, month, marked, Adres{.nazwa_1 = "Łoś & <Syn>", .nip = "GR 123456789"});
    add_sale(book, month, {.dokument = "K'1", .netto_23 = -100.50_zl, .vat_23 = -23.12_zl},
             Adres{.nip = "0-123456789"});
    add_sale(book, month, {.netto_23 = 900_zl, .vat_23 = 207_zl, .status = "U", .poj = "T"},
             Adres{.nip = "XI123456789"});
    add_sale(book, month, {.netto_23 = 10_zl, .vat_23 = 2.30_zl, .status = "E"});
    // February keeps sales alone, so a run with sprzedaż cleared meets a month without purchases.
    if (month.month == 2)
        return;
    add_purchase(book, month, {.netto_5 = 40_zl, .vat_5 = 2_zl, .status = "E", .est = "T", .mpp = "T", .mk = "T"},
                 Adres{.kraj = "POL"});
    add_purchase(book, month, {.rejestr = 3, .netto_23 = 100_zl, .vat_23 = 23_zl, .k_49 = "T"}, Adres{.kraj = "gr"});
}

void add_untidy_journal(Book& book)
{
    const Account account("310-A&B<-000000");
    book.insert(KONTA, {.konto = account, .rodzaj = "M", .miesiac_wn = 12345678901_zl});
    // Two lines of one entry, one for each side, with a negative amount, markup characters in the
    // texts and a unit of measure where a currency may stand.
    for (const auto& [side, unit] : {std::pair("WN", "kg"), {"MA", "EUR"}}) {
        book.insert(ZAPISY, {.rok = 2025,
                             .miesiac = 3,
                             .stanowisko = 1,
                             .pozycja = 1,
                             .data = "2025.03.20"_date,
                             .kwota = -5_zl,
                             .ilosc = 2_qty,
                             .waluta = unit,
                             .konto = account,
                             .strona = side,
                             .opis = "& <"});
    }
}

TEST_F(JpkWindows, EveryKindPassesItsSchemaEvenFromUntidyData)
{
    if (jpk_schemas().isEmpty())
        GTEST_SKIP() << "QAL_JPK_SCHEMAS does not name the folder of the ministry's schemas";

    add_untidy_journal(book());
    for (const Month month : {Month{2021, 1}, {2021, 2}, {2021, 3}, {2025, 1}, {2025, 2}, {2025, 3}})
        add_untidy_entries(book(), month);

    open_page();
    for (const char* status : {"Podmiot", "osoba fizyczna"}) {
        click(status);
        generate(ledger, {2025, 3});
        generate(registers, {2021, 2});
        generate(registers, {2021, 3});
        for (const int year : {2021, 2025}) {
            for (const int month : {1, 2, 3})
                generate(quarterly, {year, month});
            generate(monthly, {year, 3});
            // Cleared for this one run and ticked again, or the next year's files would be made
            // with it off.
            set_checked("sprzedaż", false);
            generate(monthly, {year, 2});
            set_checked("sprzedaż");
        }
        // From here on the placeholder address is the company's own, and reaches JPK_VAT too.
        return_to_page();
    }
    screenshot("jpk_page");

    const auto files = list_files(folder, "*.xml");
    // For each status there are 3 ledger and register files. Each year adds 5 runs and 3 returns:
    // the quarterly one for March and the two monthly ones. That makes 2 * (3 + 2 * 8) = 38.
    EXPECT_THAT(files, SizeIs(2 * (3 + 2 * (5 + 3))));
    for (const FileEntry& file : files) {
        expect_valid_jpk(file.path);
        copy_file(file.path, artifact_path("jpk/" + file.name));
    }
}

TEST_F(JpkWindows, TheConsoleOpensTheEarlierGeneratorWhichWritesOnlyAHeader)
{
    // The user's login must be stored as std_kons_id before the window opens.
    save_settings(year_path(), GeneralSettings{.std_kons_id = login});
    open_main_window();
    click("Opcje dodatkowe");
    right_click("zmień / blokuj");
    type("TUP REL\n\n");
    fill("pole_line", "rej_jpk");
    click("Wykonaj");
    EXPECT_EQ(text("lab_plk").trimmed(), "Zapisz plik: JPKV2503.xml w katalogu");
    set_checked("ch_nip");
    fill("pole_nip", "123");
    set_checked("ch_nip", false);
    EXPECT_EQ(text("pole_nip"), "");

    fill("pole_miesiac", "0");
    click("Generuj");
    expect_message("Nie podoba mi się podany numer miesiąca");
    EXPECT_THAT(list_files(folder), IsEmpty());

    fill("pole_miesiac", "6");
    // The current month ends at today's date, not on 30 June.
    EXPECT_EQ(text("p_wdo"), "2025.06.10");
    // The second click leaves a single file, as the name holds the period's dates and no time.
    click("Generuj");
    click("Generuj");
    screenshot("rej_jpk");
    EXPECT_EQ(text("lab_plk"), "Zapisz JPK-VAT_20250601_20250610.xml");
    ASSERT_THAT(list_files(folder), SizeIs(1));
    const QString written = filled(file_text(list_files(folder)[0].path));
    EXPECT_THAT(written, HasText("kodSystemowy=JPK_VAT (2) wersjaSchemy=1-0 WariantFormularza=1 CelZlozenia=1 "
                                 "DataWytworzeniaJPK=2025-06-10 12:30:00 DataOd=2025-06-01 DataDo=2025-06-10"));
    EXPECT_THAT(written, HasText("NrDomu=7/9 NrLokalu= Miejscowosc=Warszawa"));
    click("Rezygnacja");
    EXPECT_FALSE(is_open("rej_jpk"));
}

} // namespace
} // namespace qal
