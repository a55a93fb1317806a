// A firm's first month, worked through the windows alone. Its documents, from which every figure below follows:
//
//   BO 1       130 WN 10,000.00    201-0001 WN 500.00    801 MA 10,500.00
//   FS 1/01    201-0001 WN 12,345.67    701 MA 10,037.13    221 MA 2,308.54    (23 %)
//   FS 2/01    201-0001 WN    540.54    701 MA    500.50    221 MA    40.04    (8 %)
//   FZ 77/A    202-0001 MA  2,460.99    401 WN  2,000.80    222 WN   460.19    (23 %)
//   WB 1       130 WN 12,845.67    201-0001 MA 12,845.67
//   WB 2       130 MA  2,015.50    202-0001 WN  2,000.00    402 WN    15.50

#include "jpk/samples.h"
#include "posting/file_samples.h"
#include "scenarios/empty_folder_test.h"
#include "support/printout.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

const Amount opening = 10500.00_zl;
const Amount turnover = 30208.37_zl;
const Amount balances = 23847.20_zl;
const Amount net_sales = 10537.63_zl;
const Amount output_vat = 2348.58_zl;
const Amount net_purchases = 2000.80_zl;
const Amount input_vat = 460.19_zl;

Amount sum_of(const QString& xml, const QString& element)
{
    Amount sum;
    for (const QString& figure : contents(xml, element))
        sum += Amount::from_text(figure);
    return sum;
}

class OneMonth : public EmptyFolderTest {
protected:
    OneMonth() { now = "2025.02.05 09:00:00"_time; }

    void begin_account(const QString& number, const QString& name, const QString& kind)
    {
        click("Załóż konto");
        fill("pole_syn", number);
        fill("pole_opis_syn", name);
        click(kind);
    }

    void add_account(const QString& number, const QString& name, const QString& kind = "pozostałe (bilansowe)")
    {
        begin_account(number, name, kind);
        click("Zapisz nowe konto");
    }

    void add_contractor(const QString& number, const QString& group, const QString& name, const QString& nip)
    {
        begin_account(number, group, "rozrachunkowe");
        type(name + "\n\n80-827 Gdańsk\nul. Długa 5\n" + nip);
        fill("pole_an1", "0001");
        fill("pole_opis_an1", name);
        click("Zapisz nowe konto");
    }

    void add_chart()
    {
        click("Dziennik zapisów");
        add_account("130", "Rachunek bieżący");
        add_contractor("201", "Odbiorcy", "Żubr s.c.", "525-000-22-22");
        add_contractor("202", "Dostawcy", "Młyn & Syn", "777-111-00-00");
        add_account("221", "VAT należny");
        add_account("222", "VAT naliczony");
        add_account("401", "Zużycie materiałów", "wynikowe");
        add_account("402", "Usługi obce", "wynikowe");
        add_account("701", "Sprzedaż wyrobów", "wynikowe");
        add_account("801", "Kapitał");
    }

    void add_registers()
    {
        click("Rejestry VAT");
        for (const auto& [number, kind, name] : {std::tuple("1", "S", "Sprzedaż"), {"2", "Z", "Zakupy"}}) {
            click("bt_nowy");
            fill("pole_rejestr", number);
            fill("pole_status", kind);
            fill("pole_nazwa", name);
            click("zapisz");
        }
    }

    /// Moves the clock on as well, since entries are told apart by their time.
    void post()
    {
        click("GOTOWE - ZAKSIĘGUJ");
        advance(std::chrono::minutes(1));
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

    /// Leaves the dictionary of symbols open, at this one.
    void begin_document(const QString& date, const QString& symbol)
    {
        fill("pole_data", date);
        focus("pole_symbol");
        press(Qt::Key_F2);
        click_row("grid1", row_with("grid1", symbol));
    }

    void give_symbol_accounts(const QString& net, const QString& vat)
    {
        click("Popraw");
        fill("pole_nt", net + "0000000000");
        fill("pole_vt", vat + "0000000000");
        click("Zapisz");
    }

    /// Takes the symbol and types its VAT entry. The beginning of the NIP brings the contractor and his account.
    void type_entry(const QString& rejestr, const QString& dokument, const QString& nip, const QString& gross)
    {
        click("OK");
        fill("pole_rejestr", rejestr);
        fill("pole_dokument", dokument);
        fill("pole_nip", nip);
        fill("pole_brutto", gross + '\t');
    }

    void post_invoices()
    {
        begin_document("20250110", "FS");
        give_symbol_accounts("701", "221");
        type_entry("1", "1/01", "525", "12345,67");
        click("Zapisz");
        post();

        begin_document("20250115", "FS");
        type_entry("1", "2/01", "525", "540,54");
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
        std::vector<Dekret> lines{file_line("1", "130", "WN", 12845.67_zl),
                                  file_line("1", "201-0001", "MA", 12845.67_zl),
                                  file_line("2", "202-0001", "WN", 2000.00_zl), file_line("2", "402", "WN", 15.50_zl),
                                  file_line("2", "130", "MA", 2015.50_zl)};
        for (Dekret& line : lines) {
            line.symbol = "WB";
            line.z_dnia = "2025.01.31"_date;
        }
        make_folder(drive_c("bank"));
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
        activate("main_qal");
    }

    Printout printed(const QString& name)
    {
        print_to_pdf("one_month/" + name);
        return Printout(artifact_path("one_month/" + name + ".pdf"));
    }

    void check_journal()
    {
        click("Analizy, raporty, rozliczenia");
        click("Raporty bieżące");
        click("bt_drd");
        const Printout journal = printed("journal");
        EXPECT_THAT(journal.amounts("Razem za miesiąc"), ElementsAre(opening + turnover, opening + turnover));
        EXPECT_THAT(journal.amounts("bez bilansu otwarcia"), ElementsAre(turnover, turnover));
    }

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
        EXPECT_THAT(sheet.amounts("Ogółem"),
                    ElementsAre(opening, opening, turnover, turnover, turnover, turnover, balances, balances));

        const std::pair<const char*, Amount> debit_balances[] = {
            {"Rachunek bieżący", 20830.17_zl}, {"Odbiorcy", 540.54_zl},          {"Dostawcy", -460.99_zl},
            {"VAT należny", -output_vat},      {"VAT naliczony", input_vat},     {"Zużycie materiałów", net_purchases},
            {"Usługi obce", 15.50_zl},         {"Sprzedaż wyrobów", -net_sales}, {"Kapitał", -opening}};
        for (const auto& [account, balance] : debit_balances)
            EXPECT_EQ(sheet.amounts(account).at(6) - sheet.amounts(account).at(7), balance) << account;
        close_window();
    }

    void close_january()
    {
        click("Dziennik zapisów");
        click("Zamknij STYCZEŃ");
        answer_yes("zamknąć poprzedni miesiąc?!");
        expect_message("Miesiąc został zamknięty");
        EXPECT_EQ(text("lab_mies"), "2025 - LUTY");
    }

    void write_audit_files()
    {
        make_folder(audit_folder);
        click("Analizy, raporty, rozliczenia");
        click("JPK");
        const std::pair<const char*, const char*> company[] = {
            {"p_nip", "526-104-08-28"}, {"p_regon", "123456785"}, {"p_urzad", "2206"},
            {"p_wojew", "pomorskie"},   {"p_powiat", "Gdańsk"},   {"p_gmina", "Gdańsk"},
            {"p_ulica", "Polna"},       {"p_dom", "7"},           {"p_miasto", "Gdańsk"},
            {"p_kod_pocz", "80-827"},   {"p_poczta", "Gdańsk"},   {"p_email", "biuro@example.com"},
            {"p_pth", "c:\\jpk"}};
        for (const auto& [field, value] : company)
            fill(field, value);
        for (const char* kind : {"JPK-KR (1) (księgi rachunk)", "JPK_VAT 7M - miesięczny"}) {
            click(kind);
            fill("p_mod", "1");
            click("Generuj JPK");
        }
        screenshot("one_month/jpk");
    }

    QString audit_file(const QString& pattern) { return file_text(list_files(audit_folder, pattern).at(0).path); }

    void check_ledger_file()
    {
        const QString xml = audit_file("JPK?KR*.xml");
        EXPECT_THAT(contents(xml, "NrDowoduKsiegowego"), ElementsAre("1", "1/01", "2/01", "77/A", "1", "2"));
        for (const char* total : {"SumaKwotOperacji", "SumaWinien", "SumaMa", "KwotaWinien", "KwotaMa"})
            EXPECT_EQ(sum_of(xml, total), opening + turnover) << total;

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
        EXPECT_EQ(sum_of(xml, "K_17") + sum_of(xml, "K_19"), net_sales);
        EXPECT_EQ(sum_of(xml, "PodatekNalezny"), output_vat);
        EXPECT_EQ(sum_of(xml, "K_42"), net_purchases);
        EXPECT_EQ(sum_of(xml, "PodatekNaliczony"), input_vat);

        // The return is in whole złoty, with 50 grosz rounded up.
        const std::pair<const char*, const char*> positions[] = {
            {"P_17", "501"},  {"P_18", "40"},   {"P_19", "10037"}, {"P_20", "2309"}, {"P_37", "10538"},
            {"P_38", "2349"}, {"P_42", "2001"}, {"P_43", "460"},   {"P_48", "460"},  {"P_51", "1889"}};
        for (const auto& [position, value] : positions)
            EXPECT_THAT(contents(xml, position), ElementsAre(value)) << position;
    }

    const QString audit_folder = drive_c("jpk");
};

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
    check_trial_balance("trial_balance_closed");

    write_audit_files();
    check_ledger_file();
    check_vat_file();

    const auto files = list_files(audit_folder, "*.xml");
    EXPECT_THAT(files, SizeIs(3));
    for (const FileEntry& file : files) {
        copy_file(file.path, artifact_path("one_month/" + file.name));
        if (!jpk_schemas().isEmpty())
            expect_valid_jpk(file.path);
    }
}

} // namespace
} // namespace qal
