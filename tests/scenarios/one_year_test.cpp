// A small firm's whole first year, worked through the windows alone. Its documents, from which every figure below
// follows, typed at the station unless said otherwise:
//
//   BO 1        01.01  130 WN 10,000.00      201-0001 WN    500.00    801 MA 10,500.00
//   FS 1/01     01.10  201-0001 WN 12,345.67    701 MA 10,037.13    221 MA 2,308.54    (23 %)
//   FZ 77/A     01.20  202-0001 MA  2,460.99    401 WN  2,000.80    222 WN   460.19    (23 %)
//   FZ 12/03    03.05  202-0002 MA  1,230.00    401 WN  1,000.00    222 WN   230.00    purchase list, new supplier
//   FV/4/2025   04.14  201-0002 WN  2,460.00    701 MA  2,000.00    221 MA   460.00    export through the converter
//   FS 5/10     10.06  201-0001 WN  1,230.00    701 MA  1,000.00    221 MA   230.00    (23 %)
//   FS 1/12     12.01  201-0001 WN    540.54    701 MA    500.50    221 MA    40.04    (8 %)
//   FZ 9/12     12.03  202-0001 MA    123.00    401 WN    100.00    222 WN    23.00    (23 %)
//
// The turnover of the year, the opening balance apart, is 20,390.20 a side; December's is 663.54. The balances at
// the end of the year (debit less credit):
//
//   130 10,000.00   201-0001 14,616.21   201-0002 2,460.00   202-0001 -2,583.99   202-0002 -1,230.00
//   221 -3,038.58   222 713.19   401 3,100.80   701 -13,537.63   801 -10,500.00
//
// so that the debit balances come to 30,890.20, as do the credit ones. January to November are closed; December,
// the last month of the year, stays open. December's VAT return, in whole złoty: sales at 8 % of 501 with 40 of tax,
// purchases of 100 with 23 of tax, 17 to pay.

#include "scenarios/small_firm_test.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Amount opening = 10500.00_zl;
const Amount turnover = 20390.20_zl;
const Amount december_turnover = 663.54_zl;
const Amount balances = 30890.20_zl;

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

    /// Station 1 posts the files of c:\dekrety, where the converter and the bank write theirs.
    void name_posting_folder()
    {
        make_folder(drive_c("dekrety"));
        activate("new_dok");
        click("Pliki z dekretami");
        click("Foldery danych");
        click("Edytuj");
        type("Dekrety\nc:\\dekrety");
        click("Zapisz");
        click("Rezygnacja");
        click("Dekrety");
        click("pliki cQAL");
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

    void check_last_month_stays_open()
    {
        activate("main_qal");
        click("Kartoteka");
        click("Dziennik zapisów");
        EXPECT_EQ(text("lab_mies"), "2025 - GRUDZIEŃ");
        EXPECT_FALSE(is_enabled("Zamknij GRUDZIEŃ"));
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
    name_posting_folder();
    close_months(1, 2);
    import_purchase_list();
    close_month(3);
    import_sales_export();
    close_months(4, 9);
    post_october();
    close_months(10, 11);
    post_december();
    check_last_month_stays_open();

    // December's files are written once it is over.
    now = "2026.01.12 09:00:00"_time;
    write_audit_files({2025, 12});
    check_ledger_file();
    check_vat_file();
    check_audit_files_against_the_schemas(3);
}

} // namespace
} // namespace qal
