// A small firm's whole first year, worked through the windows alone. Its documents, from which every figure below
// follows, typed at the station unless said otherwise:
//
//   BO 1        01.01  130 WN 10,000.00      201-0001 WN    500.00    801 MA 10,500.00
//   FS 1/01     01.10  201-0001 WN 12,345.67    701 MA 10,037.13    221 MA 2,308.54    (23 %)
//   FZ 77/A     01.20  202-0001 MA  2,460.99    401 WN  2,000.80    222 WN   460.19    (23 %)
//   FZ 12/03    03.05  202-0002 MA  1,230.00    401 WN  1,000.00    222 WN   230.00    purchase list, new supplier
//   FV/4/2025   04.14  201-0002 WN  2,460.00    701 MA  2,000.00    221 MA   460.00    export through the converter
//   WB          06.16  130 WN    500.00 and 12,345.67 from 201-0001; 202-0001 WN 2,460.99 and 402 WN 15.50 from 130
//                      (an MT940 statement)
//   WB 2/09     09.15  130 WN  2,460.00 from 201-0002; 202-0002 WN 1,230.00 from 130    (a workbook)
//   FS 5/10     10.06  201-0001 WN  1,230.00    701 MA  1,000.00    221 MA   230.00    (23 %)
//   FS 1/12     12.01  201-0001 WN    540.54    701 MA    500.50    221 MA    40.04    (8 %)
//   FZ 9/12     12.03  202-0001 MA    123.00    401 WN    100.00    222 WN    23.00    (23 %)
//
// The turnover of the year, the opening balance apart, is 39,402.36 a side; December's is 663.54. The balances at
// the end of the year (debit less credit):
//
//   130 21,599.18   201-0001 1,770.54   201-0002 0.00   202-0001 -123.00   202-0002 0.00
//   221 -3,038.58   222 713.19   401 3,100.80   402 15.50   701 -13,537.63   801 -10,500.00
//
// so that the debit balances come to 27,199.21, as do the credit ones. January to November are closed. December, the
// last month of the year, is never closed: a close makes the next month the active one, and the month after
// December belongs to the book of 2026, which its opening-balance file opens with December's closing balances. So
// December stays the active month of 2025, the accounts showing its turnover beside the year's and the balances
// above, and once the opening-balance file is written the book of 2025 is locked against typing at its stations.
// December's VAT return, in whole złoty: sales at 8 % of 501 with 40 of tax, purchases of 100 with 23 of tax, 17 to
// pay.
//
// In December the payments are paired with their invoices: the two payments of Żubr with the opening balance and
// FS 1/01, Bór's with FV/4/2025, and those to the two suppliers with FZ 77/A and FZ 12/03. Żubr still owes FS 5/10
// and FS 1/12, 1,770.54 in all, which on 2025.12.15 are 70 and 14 days old; its balance is confirmed and a second
// demand asks for them. FS 1/01 was paid 157 days after it was issued, so the interest note charges 13 % a year on
// it: 12,345.67 × 157 × 13 % ÷ 365 = 690.34.
//
// The sales of 2026 are forecast by the weighted mean of the years that have a book, 2025 alone, to whole złoty:
// 10,037 in January, 2,000 in April, 1,000 in October and 501 in December, 13,538 in the year. The opening-balance file
// holds every balance above, the customers' and suppliers' by open item, 27,199.21 a side; posted in the book of 2026
// it opens the accounts with those balances and leaves Żubr owing FS 5/10 and FS 1/12 and Młyn & Syn owed FZ 9/12. An
// algorithm of the cash and the sales takes January of 2025 (10,000.00 and 10,037.13) beside January of 2026
// (21,599.18 and nothing sold yet).
//
// Sent to the server whole, the year is 65 rows: 36 journal lines worth 99,804.72 (the opening balance and the
// turnover, both sides), 13 accounts, 4 cards, 2 registers, 3 sales and 2 purchases with a contractor each. The
// client's computer has a book of 2025 of its own, made empty through the windows as the office made its. Received
// there, they come back row for row, and the ledger rebuilt from them has the same balances.

#include "scenarios/small_firm_test.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "shell/tables/registers.h"
#include "support/mariadb_server.h"
#include "support/outside.h"

#include <QFileInfo>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const Amount opening = 10500.00_zl;
const Amount turnover = 39402.36_zl;
const Amount december_turnover = 663.54_zl;
const Amount balances = 27199.21_zl;
const Amount owed = 1770.54_zl;
const Amount interest = 690.34_zl;

/// The bank's statement of 16 June in its own code page: Żubr's two payments, one to Młyn & Syn and the fee.
const QByteArray statement = "\x01\r\n"
                             ":20:ST250616\r\n"
                             ":25:PL61109010140000071219812874\r\n"
                             ":28C:6/2025\r\n"
                             ":60F:C250616PLN10000,00\r\n"
                             ":61:2506160616C500,00NTRFNONREF\r\n"
                             ":86:020\xafubr s.c. saldo 2024\r\n"
                             ":61:2506160616C12345,67NTRFNONREF\r\n"
                             ":86:020\xafubr s.c. FS 1/01\r\n"
                             ":61:2506160616D2460,99NTRFNONREF\r\n"
                             ":86:030M\xb3yn & Syn FZ 77/A\r\n"
                             ":61:2506160616D15,50NTRF\r\n"
                             ":86:073Op\xb3"
                             "ata za prowadzenie\r\n"
                             ":62F:C250616PLN20369,18\r\n"
                             "-\r\n";

const char* const months[] = {"STYCZEŃ", "LUTY",     "MARZEC",   "KWIECIEŃ",    "MAJ",      "CZERWIEC",
                              "LIPIEC",  "SIERPIEŃ", "WRZESIEŃ", "PAŹDZIERNIK", "LISTOPAD", "GRUDZIEŃ"};

class OneYear : public SmallFirmTest {
protected:
    OneYear() : SmallFirmTest("one_year") { now = "2025.02.05 09:00:00"_time; }

    /// Closes the active month on a day of the next one.
    void close_month(int month)
    {
        now = DateTime::parse(QString("2025.%1.02 08:00:00").arg(month + 1, 2, 10, QChar('0')));
        activate("main_qal");
        click("Kartoteka");
        click("Dziennik zapisów");
        click(QString("Zamknij ") + months[month - 1]);
        answer_yes("zamknąć poprzedni miesiąc?!");
        expect_message("Miesiąc został zamknięty");
        EXPECT_EQ(text("lab_mies"), QString("2025 - ") + months[month]);
    }

    /// Closes the months that have no documents of their own, up to and including `last`.
    void close_months(int first, int last)
    {
        for (int month = first; month <= last; ++month)
            close_month(month);
    }

    void post_opening_balance()
    {
        open_station(1);
        fill("pole_data", "20250101");
        type_header("BO", "1");
        add_line("130-0000", "WN", "10000");
        add_line("201-0001", "WN", "500");
        add_line("801-0000", "MA", "10500");
        post();
    }

    void post_january()
    {
        post_opening_balance();
        begin_document("20250110", "FS");
        give_symbol_accounts("701", "221");
        type_entry("1", "1/01", "525", "12345,67");
        click("Zapisz");
        post();

        begin_document("20250120", "FZ");
        give_symbol_accounts("401", "222");
        type_entry("2", "77/A", "777", "2460,99");
        click("Zapisz");
        post();
    }

    /// Names the station's folder of posting files and shows its files.
    void name_posting_folder(const QString& name, const QString& folder)
    {
        click("Foldery danych");
        click("Edytuj");
        type(name + "\n" + folder);
        click("Zapisz");
        click("Rezygnacja");
        click(name);
        click("pliki cQAL");
    }

    /// Station 1 posts the files of c:\dekrety, where the converter and the bank write theirs.
    void post_from_the_folder_of_files()
    {
        make_folder(drive_c("dekrety"));
        activate("new_dok");
        click("Pliki z dekretami");
        name_posting_folder("Dekrety", "c:\\dekrety");
    }

    void open_converter()
    {
        activate("new_dok");
        click("importuj dane");
        expect_window("Przygotowanie dekretów dla QAL");
    }

    /// Posts a listed file under the date that its name proposes, or this one, and lets it be deleted.
    void post_file(const QString& name)
    {
        activate("new_dok");
        click("Dekrety");
        click_row("grid_dk1", row_with("grid_dk1", name));
        click("Zaksięguj pod datą:");
        answer_yes("Czy usunąć plik źródłowy?");
        advance(std::chrono::minutes(1));
    }

    /// A purchase list of another program, with a supplier that the book does not know yet.
    void import_purchase_list()
    {
        make_folder(drive_c("zakupy"));
        replace_file(drive_c("zakupy/rep_2025_03.csv"),
                     "id,nr,data,dv,nazwa,adres,kod,miasto,st,opis,nip,netto,vat,brutto\r\n"
                     "7,FZ 12/03,03/05/2025,,Hurtownia Oś,Polna 1,00-950,Warszawa,23,,NIP 111-222-33-44,"
                     "1000.00,230.00,1230.00\r\n");
        open_converter();
        click("Typ - 6");
        fill("pole_pth6", R"(c:\zakupy)");
        choose("pole_lista6", "rep_2025_03.csv");
        fill("pole_odb6", "202");
        fill("pole_netto6", "401-0000-000000");
        fill("pole_vat6", "222-0000-000000");
        advance(std::chrono::seconds(1));
        screenshot("one_year/converter_purchases");
        click("bt_gen6");
        expect_message("Dekrety zostały wygenerowane...");
        post_file("FZ250305.QAL");
    }

    /// Another program's sales export, which the companion converter reads; the customer is new too.
    void import_sales_export()
    {
        make_folder(drive_c("eksport"));
        replace_file(drive_c("eksport/faktury_04.txt"),
                     "numer;data;nazwa1;nazwa2;nazwa3;nazwa4;nip;netto;vat;brutto;stawka\r\n"
                     "FV/4/2025;2025-04-14;Bór S.A.;;60-001 Poznań;ul. Leśna 3;929-000-11-22;2 000,00;460,00;"
                     "2 460,00;23\r\n");
        open_converter();
        click("Typ - 8");
        fill("pole_pth8", R"(c:\eksport)");
        choose("pole_lista8", "faktury_04.txt");
        fill("pole_odb8", "201");
        fill("pole_netto8", "701-0000-000000");
        fill("pole_vat8", "221-0000-000000");
        advance(std::chrono::seconds(1));
        click("bt_gen8");
        expect_window("trg_edit");
        close_window();
        expect_message("Dekrety zostały wygenerowane...");
        post_file("FS250414.QAL");
    }

    void open_bank_window()
    {
        activate("new_dok");
        click("Pliki z dekretami");
        click("pliki z banku");
        expect_window("bank_plik");
    }

    /// Takes the statements of c:\bank and writes their posting files into c:\dekrety.
    void use_bank_folders()
    {
        click("bt_fol");
        choose_path(drive_c("bank"));
        fill("pole_folder2", R"(c:\dekrety)");
        click("bt_zap");
    }

    void make_postings_and_keep_the_statement()
    {
        click("zrób dekrety");
        answer_yes("Jesteś pewien? Wszystko sprawdzone?");
        answer_yes("Czy mam usunąć źródłowy plik tekstowy?");
        click("Rezygnacja");
    }

    /// The bank's account is 130 and its operation codes name the counter accounts.
    void read_mt940_statement()
    {
        make_folder(drive_c("bank"));
        replace_file(drive_c("bank/wyciag06.txt"), statement);
        open_bank_window();
        use_bank_folders();
        click("lista kont bank.");
        expect_window("bank_konta");
        click("Edytuj");
        fill("pole_b1", "61109010140000071219812874");
        fill("pole_k1", "1300000000000");
        click("Zapisz");
        click("Rezygnacja");
        click("typy operacji");
        expect_window("bank_kody");
        click("Edytuj");
        for (const auto& [row, code, account] :
             {std::tuple("1", "020", "2010001000000"), {"2", "030", "2020001000000"}, {"3", "073", "4020000000000"}}) {
            fill(QString("pole_b") + row, code);
            fill(QString("pole_k") + row, account);
        }
        click("Zapisz");
        click("Rezygnacja");
        click("pokaż dane");
        EXPECT_THAT(grid_column("Grid2", "Kwota"), ElementsAre("500.00", "12,345.67", "2,460.99", "15.50"));
        screenshot("one_year/bank_plik");
        make_postings_and_keep_the_statement();
        post_file("WB250616.QAL");
    }

    /// The other bank sends a workbook of postings, each with its debit and credit account.
    void read_workbook_statement()
    {
        run_python("import sys, xlwt\n"
                   "book = xlwt.Workbook(encoding='utf-8')\n"
                   "sheet = book.add_sheet('Dekrety')\n"
                   "rows = [['Rejestr', '', 'Arkusz', 'Lp', 'Knt.WN', 'Knt.MA', 'Kwota', 'Num.', 'Komentarz'],\n"
                   "        ['R1', '', 'Wrzesień', 1, '130', '201-0002', 2460.00, 'N1', 'Bór S.A. FV/4/2025'],\n"
                   "        ['R1', '', 'Wrzesień', 2, '202-0002', '130', 1230.00, 'N2', 'Hurtownia Oś FZ 12/03']]\n"
                   "for r, row in enumerate(rows):\n"
                   "    for c, value in enumerate(row):\n"
                   "        sheet.write(r, c, value)\n"
                   "book.save(sys.argv[1])\n",
                   {drive_c("bank/lista_09.xls")});
        open_bank_window();
        click("Typ - 3");
        use_bank_folders();
        click("pokaż dane");
        EXPECT_THAT(grid_column("Grid2", "Kwota"), ElementsAre("2,460.00", "1,230.00"));
        fill("pole_dok", "WB 2/09");
        focus("pole_opis_1");
        make_postings_and_keep_the_statement();
        // The list has no date of its own, so its file is posted under the one that the user gives.
        activate("new_dok");
        click("Dekrety");
        click_row("grid_dk1", row_with("grid_dk1", "WB100715.QAL"));
        fill("pole_data", "2025.09.15");
        click("Zaksięguj pod datą:");
        answer_yes("Czy rzeczywiście chcesz zaksięgować dokument pod datą: 2025.09.15");
        answer_yes("Czy usunąć plik źródłowy?");
        advance(std::chrono::minutes(1));
    }

    /// Brings station 1 forward at its page of typed documents.
    void type_at_station()
    {
        open_station(1);
        click("Wprowadzanie ręczne");
    }

    void post_october()
    {
        type_at_station();
        begin_document("20251006", "FS");
        type_entry("1", "5/10", "525", "1230,00");
        click("Zapisz");
        post();
    }

    void post_december()
    {
        type_at_station();
        begin_document("20251201", "FS");
        type_entry("1", "1/12", "525", "540,54");
        click("23 > 8");
        click("Zapisz");
        post();

        begin_document("20251203", "FZ");
        type_entry("2", "9/12", "777", "123,00");
        click("Zapisz");
        post();
    }

    /// Ewa starts the program on another day, as the dates that the windows propose are that day's.
    void come_back_on(DateTime day)
    {
        now = day;
        start();
        choose_year();
        log_in("EWA", "klucz");
        expect_window("main_qal");
    }

    void open_settlements()
    {
        activate("main_qal");
        click("Analizy, raporty, rozliczenia");
        click("Należności, zobowiązania");
    }

    /// Lists every account of the kind, balanced or not, and analyses one.
    void analyse(const QString& kind, const QString& account)
    {
        click(kind);
        set_checked("ch_niez", false);
        click(kind);
        click_row("Grid1", row_with("Grid1", account));
    }

    /// Marks a charge and a payment of these amounts and connects them under the charge's key, which an invoice
    /// typed with its VAT entry does not have yet and the user gives in the dialog.
    void pair(const QString& kind, const QString& account, const QString& charge, const QString& payment,
              const QString& invoice = {}, const QString& issued = {})
    {
        analyse(kind, account);
        double_click_row("Grid2", row_with("Grid2", charge));
        double_click_row("Grid3", row_with("Grid3", payment));
        click("połącz");
        expect_window("get_trn");
        if (!invoice.isEmpty()) {
            fill("pole_sym", invoice.section(' ', 0, 0));
            fill("pole_dok", invoice.section(' ', 1));
            fill("pole_dat", issued);
        }
        click("Potwierdź");
    }

    /// Gives an open invoice its settlement key through the charge's panel.
    void give_key(const QString& charge, const QString& invoice, const QString& issued)
    {
        click_row("Grid2", row_with("Grid2", charge));
        fill("psf", invoice.section(' ', 0, 0));
        fill("ptf", invoice.section(' ', 1));
        fill("pdf", issued);
        click("bt_f");
    }

    void pair_the_payments()
    {
        open_settlements();
        pair("Należności", "201-0001-000000", "500.00", "500.00");
        pair("Należności", "201-0001-000000", "12,345.67", "12,345.67", "FS 1/01", "2025.01.10");
        EXPECT_THAT(grid_column("Grid2", "Kwota"), ElementsAre("1,230.00", "540.54"));
        EXPECT_THAT(grid_rows("Grid3"), IsEmpty());
        EXPECT_EQ(text("lab_fak"), "1,770.54 zł");
        give_key("1,230.00", "FS 5/10", "2025.10.06");
        give_key("540.54", "FS 1/12", "2025.12.01");
        pair("Należności", "201-0002-000000", "2,460.00", "2,460.00");
        EXPECT_THAT(grid_rows("Grid2"), IsEmpty());
        pair("Zobowiązania", "202-0001-000000", "2,460.99", "2,460.99", "FZ 77/A", "2025.01.20");
        EXPECT_THAT(grid_column("Grid2", "Kwota"), ElementsAre("123.00"));
        pair("Zobowiązania", "202-0002-000000", "1,230.00", "1,230.00");
        EXPECT_THAT(grid_rows("Grid2"), IsEmpty());
    }

    void confirm_the_balance()
    {
        analyse("Należności", "201-0001-000000");
        click("Potwier.salda");
        expect_window("nal_pts");
        EXPECT_THAT(grid_column("Grid1", "Obciążenie"), ElementsAre("1,230.00", "540.54"));
        EXPECT_EQ(text("pole_nasze"), "1770.54");
        click("Drukuj");
        const Printout confirmation = printed("potwierdzenie_salda");
        EXPECT_THAT(confirmation.text(), HasSubstr("POTWIERDZENIE SALDA"));
        EXPECT_THAT(confirmation.amounts("Razem"), ElementsAre(owed, Amount()));
        EXPECT_THAT(confirmation.text(), HasSubstr("na dzień: 2025.12.15"));
        click("Rezygnacja");
    }

    void demand_payment_again()
    {
        click("Wezw.do zapł.");
        expect_window("nal_wez");
        EXPECT_THAT(grid_column("Grid1", "Dokument"), ElementsAre("5/10", "1/12"));
        EXPECT_THAT(grid_column("Grid1", "dni"), ElementsAre("70", "14"));
        EXPECT_EQ(text("pole_nasze"), "1770.54");
        click("Wezwanie drugie");
        click("Drukuj wezwanie");
        const Printout demand = printed("wezwanie");
        EXPECT_THAT(demand.text(), HasSubstr("PONOWNE WEZWANIE DO ZAPŁATY"));
        EXPECT_THAT(demand.text(), HasSubstr("łączną kwotę 1770.54"));
        EXPECT_THAT(demand.amounts("Razem"), ElementsAre(owed));
        printed("wezwanie_kopia");
        click("Rezygnacja");
    }

    void charge_interest()
    {
        activate("main_qal");
        click("Analizy, raporty, rozliczenia");
        click("Przelewy / Noty odsetkowe");
        click("Przygotowanie noty");
        expect_window("not_new");
        click_row("Grid1", row_with("Grid1", "0001-000000"));
        click_row("grid_fak", row_with("grid_fak", "12,345.67"));
        EXPECT_THAT(grid_column("grid_lwp", "Odsetki"), ElementsAre("690.34"));
        click(">>>");
        EXPECT_THAT(grid_column("grid_not", "Odsetki"), ElementsAre("690.34"));
        click("Wydrukuj notę");
        const Printout note = printed("nota_odsetkowa");
        EXPECT_THAT(note.text(), HasSubstr("NOTA ODSETKOWA NR: 1"));
        EXPECT_THAT(note.amounts("Razem odsetki"), testing::Contains(interest));
        printed("nota_odsetkowa_kopia");
        click("Zarejestruj notę");
        click("Rezygnacja");
    }

    /// The demand and the note stand in their archives and among the customer's CRM records.
    void find_the_letters()
    {
        EXPECT_THAT(grid_column("grid_nta", "Odsetki"), ElementsAre("690.34"));
        EXPECT_THAT(grid_column("grid_ntt", "Dokument"), ElementsAre(HasText("1/01")));
        screenshot("one_year/noty");
        click("Wezwania do zapłaty - archiwum");
        EXPECT_THAT(grid_column("grid_wzl", "Kwota"), ElementsAre("1,770.54"));
        EXPECT_THAT(grid_column("grid_wzl", "Num."), ElementsAre("2"));
        EXPECT_THAT(grid_column("grid_wzt", "Dokument"), ElementsAre("5/10", "1/12"));
        screenshot("one_year/wezwania");

        click("Kartoteka");
        click("Konta");
        click_row("grid_konta", row_with("grid_konta", "201-0001"));
        click("bt_crm");
        expect_window("pok_crm");
        EXPECT_THAT(grid_column("grid_tcr", "kategoria"),
                    ElementsAre(HasText("Wezwanie do zapłaty"), HasText("Nota odsetkowa")));
        screenshot("one_year/pok_crm");
        press(Qt::Key_Escape);
    }

    /// Next year's sales, forecast by the weighted mean of the years that have a book, which here is this one alone,
    /// to whole złoty.
    void forecast_sales()
    {
        activate("main_qal");
        click("Kartoteka");
        click("Konta");
        right_click_row("grid_konta", row_with("grid_konta", "701"));
        click("Prognozowanie wyników");
        expect_window("prog_knt");
        click("sred.waż.");
        click("x12");
        click("bt_prog");
        screenshot("one_year/prog_knt");
        expect_forecast_sales();
        click("Zapisz wyniki");
        expect_message("Prognozy zostały zapamiętane dla potrzeb algorytmów obliczeniowych...");
        click("Koniec");
    }

    /// An algorithm of the cash and the sales, kept in the working root for every year.
    void write_algorithm()
    {
        click("Nowy plik");
        fill("pole_tytul", "Kasa i sprzedaż");
        fill("pole_plik", "kasa");
        click("bt_zap_pl");
        for (const auto& [name, formula] : {std::pair("Kasa", "@130!SA!WN@"), {"Sprzedaż", "@701!OM!MA@"}}) {
            if (name != QString("Kasa"))
                click("nowy");
            click("bt_ed");
            fill("pole_nazwa", name);
            fill("pole_tresc", formula);
            click("bt_zapisz");
        }
    }

    /// The forecast months of the window's first forecast year, 2026.
    void expect_forecast_sales()
    {
        const std::pair<const char*, const char*> months_sales[] = {{"o_MA_1", "10,037.00"}, {"o_MA_2", "0.00"},
                                                                    {"o_MA_4", "2,000.00"},  {"o_MA_10", "1,000.00"},
                                                                    {"o_MA_12", "501.00"},   {"s_MA_12", "13,538.00"}};
        for (const auto& [field, sales] : months_sales)
            EXPECT_EQ(text(QString(field) + "#2"), sales) << field;
    }

    /// The account's card opens the forecast as it was saved.
    void check_saved_forecast()
    {
        click_row("grid_konta", row_with("grid_konta", "701"));
        click("pokaż");
        expect_window("pok_konto");
        click("Prognoza");
        expect_window("prog_knt");
        EXPECT_EQ(text("lab_typ"), "dane pobrane z archiwum prognoz");
        expect_forecast_sales();
        press(Qt::Key_Escape);
        expect_window("pok_konto");
        press(Qt::Key_Escape);
    }

    void write_opening_balance_file()
    {
        activate("main_qal");
        click("Opcje dodatkowe");
        fill("pole_pth", "c:\\bilans");
        set_checked("ch_lista");
        fill("wn_1", "201");
        fill("ma_1", "202");
        click("bt_wyn");
        expect_message_titled("Gotowe...");
        EXPECT_EQ(text("lab_wyn1"), "WN: 27199.21");
        EXPECT_EQ(text("lab_wyn2"), "MA: 27199.21, WN-MA: 0.00");
    }

    /// Opens the book of 2026 with the chart and users of 2025 and posts the opening balances into it.
    void open_next_year()
    {
        start();
        menu({"Narzędzia pomocnicze", "Otwarcie nowego roku księgi"});
        fill("pole_rok", "2026");
        click("Otwórz");
        confirm_verification_and_restart(2026);
        choose_year(2026);
        click("Importuj wskazane dane");
        log_in("EWA", "klucz");
        click("Gotowe");
        expect_window("main_qal");

        open_station(1);
        click("Pliki z dekretami");
        name_posting_folder("Bilans", "c:\\bilans");
        click_row("grid_dk1", row_with("grid_dk1", "BIL_OTW.QAL"));
        fill("pole_data", "2026.01.01");
        click("Zaksięguj pod datą:");
        answer_yes("Czy rzeczywiście chcesz zaksięgować dokument pod datą: 2026.01.01");
        answer_yes("Czy usunąć plik źródłowy?");
    }

    /// The new year opens with the old one's balances, and the open items are the same, under the same keys.
    void check_next_year_opens_as_the_old_closed()
    {
        const std::pair<const char*, Amount> closing[] = {
            {"130-0000-000000", 21599.18_zl},  {"201-0001-000000", 1770.54_zl},  {"201-0002-000000", 0_zl},
            {"202-0001-000000", -123.00_zl},   {"202-0002-000000", 0_zl},        {"221-0000-000000", -3038.58_zl},
            {"222-0000-000000", 713.19_zl},    {"401-0000-000000", 3100.80_zl},  {"402-0000-000000", 15.50_zl},
            {"701-0000-000000", -13537.63_zl}, {"801-0000-000000", -10500.00_zl}};
        ASSERT_EQ(context().book().folder(), root_path("2026"));
        for (const auto& [account, balance] : closing) {
            const Konto opened = context().book().rows(konta).key(Account(account)).first().value();
            EXPECT_EQ(opened.bilans_wn - opened.bilans_ma, balance) << account;
        }

        open_settlements();
        analyse("Należności", "201-0001-000000");
        EXPECT_THAT(grid_column("Grid2", "Kwota"), ElementsAre("1,230.00", "540.54"));
        EXPECT_THAT(grid_column("Grid2", "Transakcja"), ElementsAre("5/10", "1/12"));
        EXPECT_EQ(text("lab_fak"), "1,770.54 zł");
        analyse("Zobowiązania", "202-0001-000000");
        EXPECT_THAT(grid_column("Grid2", "Kwota"), ElementsAre("123.00"));
    }

    /// Beside January of 2026 the algorithm takes January of 2025 from that year's book.
    void evaluate_beside_the_year_before()
    {
        activate("main_qal");
        click("Analizy, raporty, rozliczenia");
        click("Algorytmy obliczeniowe");
        write_algorithm();
        click("ch_rok1");
        EXPECT_EQ(text("ch_rok1"), "dołącz rok: 2025");
        click("2026-01");
        screenshot("one_year/algorytmy");
        EXPECT_THAT(grid_column("Grid1", "2025 - 01"), ElementsAre("10,000.0000", "10,037.1300"));
        EXPECT_THAT(grid_column("Grid1", "2026 - 01"), ElementsAre("21,599.1800", "0.0000"));
    }

    /// Every row of a table, its fields as text, the record number apart.
    template <class Table>
    QStringList rows_of(const Table& table)
    {
        QStringList rows;
        for (const auto& row : book().rows(table).all()) {
            QStringList fields;
            for (const RowField& field : std::decay_t<decltype(row)>::row_type().fields)
                fields << field.name + '=' + as_text(field.get(&row));
            rows << fields.join(' ');
        }
        return rows;
    }

    /// Each account's number, kind and name with its opening balance, turnover of the year and closing balance. A
    /// rebuilt book leaves the year's last month among the figures of the next month, so the figures of the active
    /// month itself may differ.
    QStringList year_figures()
    {
        QStringList rows;
        for (const Konto& row : book().rows(konta).all())
            rows << QStringList{row.konto.text(),
                                row.rodzaj.text(),
                                row.opis,
                                row.bilans_wn.text(),
                                row.bilans_ma.text(),
                                (row.rok_wn + row.miesiac_wn + row.ms_new_wn).text(),
                                (row.rok_ma + row.miesiac_ma + row.ms_new_ma).text(),
                                row.sal_new_wn.text(),
                                row.sal_new_ma.text()}
                        .join(' ');
        return rows;
    }

    /// The office's side or the client's: the server, the database and the companion program that carries the year.
    void set_up_transfer(const QString& direction)
    {
        activate("main_qal");
        click("Opcje dodatkowe");
        click("Opcje");
        if (has_message()) {
            expect_message("Brak pliku: ");
            answer_yes("Utworzyć plik z parametrami transferu z wartości domyślnych?");
        }
        click(direction);
        fill("p_ser", server.address());
        fill("p_baz", "biuro");
        fill("p_usr", MariaDbServer::user);
        fill("p_has", MariaDbServer::password);
        fill("p_pth", QFileInfo(built_program("qal_transfer")).path());
        click("Zapisz dane");
    }

    void transfer_the_whole_year()
    {
        click("pełny");
        click("Transfer danych");
    }

    using Tables = std::vector<std::pair<const char*, QStringList>>;

    /// The journal, the cards and the registers, row for row; the chart is in the year's figures.
    Tables carried_rows()
    {
        return {{"ZAPISY", rows_of(ZAPISY)},     {"ADR_KNT", rows_of(ADR_KNT)}, {"REJESTRY", rows_of(REJESTRY)},
                {"R_SPRZED", rows_of(R_SPRZED)}, {"R_ZAKUP", rows_of(R_ZAKUP)}, {"ADRESY", rows_of(ADRESY)}};
    }

    void send_the_year()
    {
        ASSERT_TRUE(server.running());
        come_back_on("2026.01.13 09:00:00"_time);
        EXPECT_FALSE(is_enabled("cmd01"));
        set_up_transfer("eksport z biura rachunkowego do klienta");
        transfer_the_whole_year();
        // 36 journal lines, 13 accounts, 4 cards, 2 registers, 3 sales and 2 purchases with a contractor each.
        EXPECT_EQ(text("pole_info"), "Transfer nr 1: wysłano 65 wierszy.");
        EXPECT_EQ(server.query("SELECT COUNT(*), SUM(kwota) FROM biuro.zapisy").trimmed(), "36\t99804.72");
    }

    /// The client's computer has an empty book of 2025 of its own, made as the office made its, and receives the year
    /// into it: the same rows, and once the ledger is rebuilt from them, the same figures.
    void receive_the_year_on_the_clients_computer()
    {
        const Tables sent = carried_rows();
        const QStringList figures = year_figures();
        const size_t counts[] = {36, 4, 2, 3, 2, 5};
        for (size_t table = 0; table < sent.size(); ++table)
            ASSERT_EQ(size_t(sent[table].second.size()), counts[table]) << sent[table].first;

        // The client set its computer up when the office took the firm on, and has typed nothing since.
        move_to_another_computer();
        now = "2025.01.02 09:00:00"_time;
        build_first_book();
        add_user_and_log_in();
        come_back_on("2026.01.14 09:00:00"_time);
        ASSERT_TRUE(book().rows(ZAPISY).all().empty());
        set_up_transfer("import przez klienta biura rachunkowego");
        transfer_the_whole_year();
        answer_yes("Czy na pewno chcesz wykonać operację odtwarzania księgi?!");
        ASSERT_EQ(context().book().folder(), year_path());
        const Tables received = carried_rows();
        for (size_t table = 0; table < sent.size(); ++table)
            EXPECT_EQ(received[table].second, sent[table].second) << sent[table].first;
        EXPECT_EQ(year_figures(), figures);
    }

    MariaDbServer server;

    /// December is never closed: the year ends with its figures as the active month's. Once they are written into
    /// the opening-balance file, the bookkeeper locks the book, so that no document typed at a station changes them.
    void end_the_year_in_december()
    {
        activate("main_qal");
        click("Kartoteka");
        click("Dziennik zapisów");
        EXPECT_EQ(text("lab_mies"), "2025 - GRUDZIEŃ");
        EXPECT_FALSE(is_enabled("Zamknij GRUDZIEŃ"));

        // The accounts show December as the month and the whole year beside it.
        click("Konta");
        const QStringList accounts = grid_column("grid_konta", "Konto");
        const auto synthetic = [&](const QString& header) {
            QStringList column;
            for (qsizetype row = 0; const QString& figure : grid_column("grid_konta", header))
                if (!accounts.at(row++).contains('-'))
                    column << figure;
            return column;
        };
        const auto total = [&](const QString& header) {
            Amount sum;
            for (const QString& figure : synthetic(header))
                sum += Amount::from_text(QString(figure).remove(','));
            return sum;
        };
        EXPECT_THAT(synthetic("Konto"), ElementsAre("130", "201", "202", "221", "222", "401", "402", "701", "801"));
        EXPECT_THAT(synthetic("Obr.mies. WN"), ElementsAre("", "540.54", "", "", "23.00", "100.00", "", "", ""));
        EXPECT_THAT(synthetic("Obr.mies. MA"), ElementsAre("", "", "123.00", "40.04", "", "", "", "500.50", ""));
        EXPECT_THAT(synthetic("SALDO WN"),
                    ElementsAre("21,599.18", "1,770.54", "", "", "713.19", "3,100.80", "15.50", "", ""));
        EXPECT_THAT(synthetic("SALDO MA"),
                    ElementsAre("", "", "123.00", "3,038.58", "", "", "", "13,537.63", "10,500.00"));
        for (const QString side : {"WN", "MA"}) {
            EXPECT_EQ(total("Obr.roku " + side), turnover);
            EXPECT_EQ(total("Bil.otw. " + side), opening);
        }
        screenshot("one_year/konta_grudzien");

        click("Opcje dodatkowe");
        click("zmień / blokuj");
        expect_window("def_rbl");
        click("zablokuj księgę");
        screenshot("one_year/def_rbl");
        click("Gotowe");
        EXPECT_EQ(text("pole_rok"), "2025-01 do: 2025-12");
        EXPECT_FALSE(is_enabled("cmd01"));
    }

    void check_ledger_file()
    {
        const QString xml = audit_file("JPK?KR*.xml");
        EXPECT_THAT(contents(xml, "DataDo"), ElementsAre("2025-12-31"));
        EXPECT_THAT(contents(xml, "NrDowoduKsiegowego"), ElementsAre("1/12", "9/12"));
        for (const char* total : {"SumaKwotOperacji", "SumaWinien", "SumaMa", "KwotaWinien", "KwotaMa"})
            EXPECT_EQ(sum_of(xml, total), december_turnover) << total;

        QString synthetic;
        for (const QString& account : contents(xml, "ZOiS"))
            if (contents(account, "KodKonta").at(0).endsWith("-0000-000000"))
                synthetic += account;
        for (const QString side : {"Winien", "Ma"}) {
            EXPECT_EQ(sum_of(synthetic, "BilansOtwarcia" + side), opening);
            EXPECT_EQ(sum_of(synthetic, "Obroty" + side), december_turnover);
            EXPECT_EQ(sum_of(synthetic, "Obroty" + side + "Narast"), turnover);
            EXPECT_EQ(sum_of(synthetic, "Saldo" + side), balances);
        }
    }

    void check_vat_file()
    {
        const QString xml = audit_file("*_DEKLARACJA.xml");
        EXPECT_THAT(contents(xml, "DowodSprzedazy"), ElementsAre("1/12"));
        EXPECT_THAT(contents(xml, "DowodZakupu"), ElementsAre("9/12"));
        EXPECT_EQ(sum_of(xml, "K_17"), 500.50_zl);
        EXPECT_EQ(sum_of(xml, "PodatekNalezny"), 40.04_zl);
        EXPECT_EQ(sum_of(xml, "K_42"), 100.00_zl);
        EXPECT_EQ(sum_of(xml, "PodatekNaliczony"), 23.00_zl);
        const std::pair<const char*, const char*> positions[] = {{"P_17", "501"}, {"P_18", "40"},  {"P_37", "501"},
                                                                 {"P_38", "40"},  {"P_42", "100"}, {"P_43", "23"},
                                                                 {"P_48", "23"},  {"P_51", "17"}};
        for (const auto& [position, value] : positions)
            EXPECT_THAT(contents(xml, position), ElementsAre(value)) << position;
    }
};

TEST_F(OneYear, EveryOutputShowsTheFiguresWorkedOutByHand)
{
    build_first_book();
    install([](Installation& installation) {
        installation.line_adr = {"Żuraw Sp. z o.o.", "ul. Polna 7", "80-827 Gdańsk"};
    });
    add_user_and_log_in();
    add_chart();
    add_registers();

    post_january();
    post_from_the_folder_of_files();
    close_months(1, 2);
    import_purchase_list();
    close_month(3);
    import_sales_export();
    close_months(4, 5);
    read_mt940_statement();
    close_months(6, 8);
    read_workbook_statement();
    close_month(9);
    post_october();
    close_months(10, 11);
    post_december();

    come_back_on("2025.12.15 10:00:00"_time);
    pair_the_payments();
    confirm_the_balance();
    demand_payment_again();
    charge_interest();
    find_the_letters();
    forecast_sales();
    check_saved_forecast();

    // December's files are written once it is over.
    now = "2026.01.12 09:00:00"_time;
    write_audit_files({2025, 12});
    check_ledger_file();
    check_vat_file();
    check_audit_files_against_the_schemas(3);

    write_opening_balance_file();
    end_the_year_in_december();
    open_next_year();
    check_next_year_opens_as_the_old_closed();
    evaluate_beside_the_year_before();

    send_the_year();
    receive_the_year_on_the_clients_computer();
}

} // namespace
} // namespace qal
