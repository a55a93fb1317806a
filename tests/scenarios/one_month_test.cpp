// A firm's first month, worked through the windows alone. Its documents, from which every figure below follows:
//
//   BO 1       130 WN 10,000.00    201-0001 WN 500.00    801 MA 10,500.00
//   FS 1/01    201-0001 WN 12,345.67    701 MA 10,037.13    221 MA 2,308.54    (23 %)
//   FS 2/01    201-0001 WN    540.54    701 MA    500.50    221 MA    40.04    (8 %)
//   FZ 77/A    202-0001 MA  2,460.99    401 WN  2,000.80    222 WN   460.19    (23 %)
//   WB 1       130 WN 12,845.67    201-0001 MA 12,845.67
//   WB 2       130 MA  2,015.50    202-0001 WN  2,000.00    402 WN    15.50

#include "posting/file_samples.h"
#include "scenarios/small_firm_test.h"

namespace qal {
namespace {

using testing::ElementsAre;

const Amount opening = 10500.00_zl;
// One side of every posting but the opening balance: 12,345.67 + 540.54 + 2,460.99 + 12,845.67 +
// 2,015.50.
const Amount turnover = 30208.37_zl;
// Debit balances are 20,830.17 + 540.54 + 460.19 + 2,000.80 + 15.50; credit balances are 460.99 +
// 2,348.58 + 10,537.63 + 10,500.00.
const Amount balances = 23847.20_zl;
// 10,037.13 at 23 % plus 500.50 at 8 %; the tax below is 2,308.54 + 40.04 in the same way.
const Amount net_sales = 10537.63_zl;
const Amount output_vat = 2348.58_zl;
const Amount net_purchases = 2000.80_zl;
const Amount input_vat = 460.19_zl;

// The steps share one running program, so a step may depend on the window and page where the
// previous one stopped. A change to a posted amount has to be carried into the constants above and
// into the literal figures of the checks.
class OneMonth : public SmallFirmTest {
protected:
    // The clock stands in February, so that January is the previous month when it is closed.
    OneMonth() : SmallFirmTest("one_month") { now = "2025.02.05 09:00:00"_time; }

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

    // Only gross amounts are typed, and the program has to split them: 12,345.67 ÷ 1.23 gives
    // 10,037.13 net and leaves 2,308.54 of tax. The accounts of FS are given before its first
    // document only, so the second FS depends on the first.
    void post_invoices()
    {
        begin_document("20250110", "FS");
        give_symbol_accounts("701", "221");
        type_entry("1", "1/01", "525", "12345,67");
        click("Zapisz");
        post();

        begin_document("20250115", "FS");
        type_entry("1", "2/01", "525", "540,54");
        // Moves the entry from 23 % to 8 %, at which 540.54 splits into 500.50 and 40.04.
        click("23 > 8");
        click("Zapisz");
        post();

        begin_document("20250120", "FZ");
        give_symbol_accounts("401", "222");
        type_entry("2", "77/A", "777", "2460,99");
        click("Zapisz");
        post();
    }

    void post_bank_statement()
    {
        // Each document number balances by itself: 12,845.67 on both sides of the first, and
        // 2,000.00 + 15.50 against 2,015.50 in the second.
        std::vector<Dekret> lines{file_line("1", "130", "WN", 12845.67_zl),
                                  file_line("1", "201-0001", "MA", 12845.67_zl),
                                  file_line("2", "202-0001", "WN", 2000.00_zl), file_line("2", "402", "WN", 15.50_zl),
                                  file_line("2", "130", "MA", 2015.50_zl)};
        for (Dekret& line : lines) {
            line.symbol = "WB";
            line.z_dnia = "2025.01.31"_date;
        }
        make_folder(drive_c("bank"));
        // The digits in the file name carry the posting date, which is why no date is filled in
        // before the file is posted.
        write_posting_table(drive_c("bank/wb250131.qal"), lines);

        click("Pliki z dekretami");
        click("Foldery danych");
        click("Edytuj");
        type("Bank\nc:\\bank");
        click("Zapisz");
        click("Rezygnacja");
        click("Bank");
        click("pliki cQAL");
        click("Zaksięguj pod datą:");
        answer_yes("Czy usunąć plik źródłowy?");
        close_window();
        // The journal check that follows clicks in the main window without activating it first.
        activate("main_qal");
    }

    void check_journal()
    {
        click("Analizy, raporty, rozliczenia");
        click("Raporty bieżące");
        click("bt_drd");
        const Printout journal = printed("journal");
        // With the opening balance each side comes to 40,708.37, and without it to 30,208.37.
        EXPECT_THAT(journal.amounts("Razem za miesiąc"), ElementsAre(opening + turnover, opening + turnover));
        EXPECT_THAT(journal.amounts("bez bilansu otwarcia"), ElementsAre(turnover, turnover));
    }

    // The row picks the register in the grid, and the name is the one under which its printout is
    // taken. The caller must already have the page of registers open.
    std::vector<Amount> register_totals(int row, const QString& name)
    {
        click_row("grid_rej", row);
        click("wydruki rejestrów");
        click("wydruk");
        return printed(name).amounts("Razem rejestr");
    }

    void check_registers()
    {
        click("Kartoteka");
        click("Rejestry VAT");
        // Gross comes first, 12,345.67 + 540.54, then net and tax at 23 %, net and tax at 8 %, and
        // the two totals. Purchases have a single rate, so their net and tax simply appear twice.
        EXPECT_THAT(register_totals(0, "sales"),
                    ElementsAre(12886.21_zl, 10037.13_zl, 2308.54_zl, 500.50_zl, 40.04_zl, net_sales, output_vat));
        EXPECT_THAT(register_totals(1, "purchases"),
                    ElementsAre(2460.99_zl, net_purchases, input_vat, net_purchases, input_vat));
    }

    void check_trial_balance(const QString& name)
    {
        click("Kartoteka");
        click("Konta");
        click("WYDRUKI");
        click("2025-01  STYCZEŃ");
        click("Drukuj");
        const Printout sheet = printed(name);
        // The totals stand in debit and credit pairs: the opening balance, two pairs of turnover,
        // and the balances. The turnover pairs agree because January is the only month with
        // postings.
        EXPECT_THAT(sheet.amounts("Ogółem"),
                    ElementsAre(opening, opening, turnover, turnover, turnover, turnover, balances, balances));

        // Balances are debit less credit, so a credit balance is negative. The bank has 10,000.00
        // + 12,845.67 - 2,015.50 = 20,830.17, and the suppliers 2,000.00 - 2,460.99 = -460.99.
        const std::pair<const char*, Amount> debit_balances[] = {
            {"Rachunek bieżący", 20830.17_zl}, {"Odbiorcy", 540.54_zl},          {"Dostawcy", -460.99_zl},
            {"VAT należny", -output_vat},      {"VAT naliczony", input_vat},     {"Zużycie materiałów", net_purchases},
            {"Usługi obce", 15.50_zl},         {"Sprzedaż wyrobów", -net_sales}, {"Kapitał", -opening}};
        // Positions 6 and 7 are the last of the eight amounts, the debit and credit balance.
        for (const auto& [account, balance] : debit_balances)
            EXPECT_EQ(sheet.amounts(account).at(6) - sheet.amounts(account).at(7), balance) << account;
        close_window();
    }

    // Starts from the page that the trial balance check left open, as it does not click its way
    // there.
    void close_january()
    {
        click("Dziennik zapisów");
        click("Zamknij STYCZEŃ");
        answer_yes("zamknąć poprzedni miesiąc?!");
        expect_message("Miesiąc został zamknięty");
        EXPECT_EQ(text("lab_mies"), "2025 - LUTY");
    }

    void check_ledger_file()
    {
        const QString xml = audit_file("JPK?KR*.xml");
        // The numbers come without their symbols, in posting order, so "1" appears for BO 1 and
        // again for WB 1.
        EXPECT_THAT(contents(xml, "NrDowoduKsiegowego"), ElementsAre("1", "1/01", "2/01", "77/A", "1", "2"));
        for (const char* total : {"SumaKwotOperacji", "SumaWinien", "SumaMa", "KwotaWinien", "KwotaMa"})
            EXPECT_EQ(sum_of(xml, total), opening + turnover) << total;

        // Keeps only the accounts with zeros in both lower parts. Adding 201-0001 to 201, which
        // already contains it, would count the same amounts twice.
        QString synthetic;
        for (const QString& account : contents(xml, "ZOiS"))
            if (contents(account, "KodKonta").at(0).endsWith("-0000-000000"))
                synthetic += account;
        for (const QString side : {"Winien", "Ma"}) {
            EXPECT_EQ(sum_of(synthetic, "BilansOtwarcia" + side), opening);
            EXPECT_EQ(sum_of(synthetic, "Obroty" + side), turnover);
            EXPECT_EQ(sum_of(synthetic, "Saldo" + side), balances);
        }
    }

    void check_vat_file()
    {
        const QString xml = audit_file("*_DEKLARACJA.xml");
        EXPECT_THAT(contents(xml, "DowodSprzedazy"), ElementsAre("1/01", "2/01"));
        EXPECT_THAT(contents(xml, "NrDostawcy"), ElementsAre("7771110000"));
        // Net sales are divided between two fields by rate, so only their sum, 500.50 + 10,037.13,
        // matches the total.
        EXPECT_EQ(sum_of(xml, "K_17") + sum_of(xml, "K_19"), net_sales);
        EXPECT_EQ(sum_of(xml, "PodatekNalezny"), output_vat);
        EXPECT_EQ(sum_of(xml, "K_42"), net_purchases);
        EXPECT_EQ(sum_of(xml, "PodatekNaliczony"), input_vat);

        // The return is in whole złoty, with 50 grosz rounded up.
        const std::pair<const char*, const char*> positions[] = {
            {"P_17", "501"},  {"P_18", "40"},   {"P_19", "10037"}, {"P_20", "2309"}, {"P_37", "10538"},
            {"P_38", "2349"}, {"P_42", "2001"}, {"P_43", "460"},   {"P_48", "460"},  {"P_51", "1889"}};
        // The totals agree with their rounded parts: 501 + 10,037 = 10,538 and 40 + 2,309 = 2,349,
        // which less 460 of input tax leaves 1,889 to pay.
        for (const auto& [position, value] : positions)
            EXPECT_THAT(contents(xml, position), ElementsAre(value)) << position;
    }
};

// The chart and the registers must exist before the first document is posted, and all documents
// must be posted before the first check, since every check expects the figures of the whole month.
TEST_F(OneMonth, EveryOutputShowsTheFiguresWorkedOutByHand)
{
    build_first_book();
    install([](Installation& installation) {
        installation.line_adr = {"Żuraw Sp. z o.o.", "ul. Polna 7", "80-827 Gdańsk"};
    });
    add_user_and_log_in();
    add_chart();
    add_registers();

    post_opening_balance();
    post_invoices();
    post_bank_statement();

    check_journal();
    check_registers();
    check_trial_balance("trial_balance");
    close_january();
    // Closing the month must not change its sheet, so the same figures are expected as before,
    // under another printout name.
    check_trial_balance("trial_balance_closed");

    write_audit_files({2025, 1});
    check_ledger_file();
    check_vat_file();
    check_audit_files_against_the_schemas(3);
}

} // namespace
} // namespace qal
