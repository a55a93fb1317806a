#pragma once

#include "jpk/samples.h"
#include "scenarios/empty_folder_test.h"
#include "support/printout.h"

#include <tuple>

namespace qal {

/// The sum of the amounts in every element of that name.
inline Amount sum_of(const QString& xml, const QString& element)
{
    Amount sum;
    for (const QString& figure : contents(xml, element))
        sum += Amount::from_text(figure);
    return sum;
}

/// A small firm's book built through the windows from an empty folder: its chart of a bank account, a customer, a
/// supplier, VAT, costs, sales and capital, its two VAT registers, and the steps of typing its documents.
class SmallFirmTest : public EmptyFolderTest {
protected:
    explicit SmallFirmTest(QString artifacts) : artifacts_(std::move(artifacts)) {}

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

    /// Prints into build/artifacts and reads what was printed.
    Printout printed(const QString& name)
    {
        print_to_pdf(artifacts_ + "/" + name);
        return Printout(artifact_path(artifacts_ + "/" + name + ".pdf"));
    }

    /// Writes the ledger file and the VAT return of the month into c:\jpk.
    void write_audit_files(Month month)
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
            fill("p_rod", QString::number(month.year));
            fill("p_mod", QString::number(month.month));
            click("Generuj JPK");
        }
        screenshot(artifacts_ + "/jpk");
    }

    QString audit_file(const QString& pattern) { return file_text(list_files(audit_folder, pattern).at(0).path); }

    /// Keeps the files among the artifacts and has the ministry's schemas judge them.
    void check_audit_files_against_the_schemas(std::size_t count)
    {
        const auto files = list_files(audit_folder, "*.xml");
        EXPECT_EQ(files.size(), count);
        for (const FileEntry& file : files) {
            copy_file(file.path, artifact_path(artifacts_ + "/" + file.name));
            if (!jpk_schemas().isEmpty())
                expect_valid_jpk(file.path);
        }
    }

    const QString audit_folder = drive_c("jpk");

private:
    QString artifacts_;
};

} // namespace qal
