/*
 * Drives the VAT register import window in a running program, from three dBase files in a delivery
 * folder to the rows in the book. The fixture writes the files, the settings that name their
 * folder and one existing sale, so a test that needs a broken file or a refusing book changes it
 * first and calls open_import after that. The tests then compare what the window lists and totals,
 * what the book stores, and which source files are left after a success, a declined question, a
 * failure halfway and an unreadable file.
 */
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "posting/posting_folders.h"
#include "shell/tables/registers.h"
#include "support/ui/program_test.h"

namespace qal {
namespace {

using testing::ElementsAre;

/// A counterparty as the delivering program writes it: wider than the book keeps, registered at a time of day.
#define DELIVERED_ADDRESS_FIELDS(FIELD) \
    FIELD(rejestr, N<2>)                \
    FIELD(pozycja, N<6>)                \
    FIELD(nazwa_1, C<60>)               \
    FIELD(nazwa_2, C<60>)               \
    FIELD(nazwa_3, C<60>)               \
    FIELD(nazwa_4, C<60>)               \
    FIELD(nip, C<60>)                   \
    FIELD(time_rej, T)
QAL_ROW(DeliveredAddress, DELIVERED_ADDRESS_FIELDS);

/// A folder "Sklep" with two sales of register 3, whose book has reached position 41, and one purchase. The second
/// sale has an amount at every rate: 1.00 to 16.00 net and 1.00 to 13.00 VAT, in the order of the rates.
class RegisterImportWindow : public ProgramTest {
protected:
    RegisterImportWindow()
    {
        PostingFolders folders;
        // The two arrays belong together by index: dks_n holds the name that open_import clicks,
        // dks_k the folder behind it as the program sees it on drive C.
        folders.dks_n[0] = "Sklep";
        folders.dks_k[0] = "c:\\sklep";
        save_settings(year_path(), folders);
        make_folder(drive_c("sklep"));

        Sprzedaz existing;
        existing.rejestr = 3;
        existing.pozycja = 41;
        book().insert(R_SPRZED, existing);

        Sprzedaz first;
        first.rejestr = 3;
        first.pozycja = 7;
        first.time_rej = "2025.03.02 08:00:00"_time;
        first.data = "2025.03.01"_date;
        first.data_sp = "2025.02.28"_date;
        first.dokument = "FV 7/2025";
        first.brutto = 127_zl;
        first.netto_17 = 100_zl;
        first.vat_17 = 17_zl;
        first.netto_23 = 5_zl;
        first.vat_23 = 1.15_zl;
        first.netto_np = 4_zl;
        first.rok = 2025;
        first.miesiac = 3;
        first.user = "OBCY";
        // The second sale starts as a copy, so its dates, its user and its gross stay those of the
        // first. It is a member because the test later compares each stored rate with it.
        second = first;
        second.pozycja = 8;
        second.dokument = "FV 8/2025";
        // A different amount at each rate makes a column that was skipped or swapped on the way
        // show up in the comparison.
        for (size_t rate = 0; rate < netto_by_rate<Sprzedaz>.size(); ++rate)
            second.*netto_by_rate<Sprzedaz>[rate] = Amount::whole(qint64(rate) + 1);
        for (size_t rate = 0; rate < vat_by_rate<Sprzedaz>.size(); ++rate)
            second.*vat_by_rate<Sprzedaz>[rate] = Amount::whole(qint64(rate) + 1);
        write_dbf(drive_c("sklep/REJ_SPR.DBF"), std::vector<Sprzedaz>{first, second}, {.with_times = true});

        Zakup purchase;
        purchase.rejestr = 1;
        purchase.pozycja = 1;
        purchase.netto_23 = 10_zl;
        purchase.vat_23 = 2.30_zl;
        write_dbf(drive_c("sklep/REJ_ZAK.DBF"), std::vector<Zakup>{purchase}, {.with_times = true});

        // Registered at another hour of the same day: the day alone counts.
        DeliveredAddress address;
        address.rejestr = 3;
        address.pozycja = 7;
        address.nazwa_1 = "Żuraw";
        address.nazwa_2 = "Sp. z o.o.";
        address.nazwa_3 = "ul. Długa 5";
        address.nazwa_4 = "80-827 Gdańsk";
        address.nip = "584-025-33-36";
        address.time_rej = "2025.03.02 17:30:00"_time;
        DeliveredAddress wide = address;
        wide.pozycja = 8;
        // The name has 60 letters, the full width of the delivered field, and the tax number 16
        // characters, so both have to be cut on their way into the book.
        wide.nazwa_1 = "Przedsiębiorstwo Handlowo-Usługowe Źródło Żółwia i Wspólnicy";
        wide.nip = "PL 584-025-33-36";
        write_dbf(drive_c("sklep/REJ_ADR.DBF"), std::vector<DeliveredAddress>{address, wide}, {.with_times = true});
    }

    void open_import()
    {
        open_main_window();
        click("Rejestry VAT");
        click("Pobierz dane");
        click("Sklep");
    }

    Sprzedaz second;
};

TEST_F(RegisterImportWindow, ImportsTheSalesWithEveryRateAtTheNextPositionsAndOnlyThenErasesTheirFile)
{
    open_import();
    // The amounts outside the tax (16.00 on the second row) count only in the details' net amount.
    EXPECT_EQ(grid_column("grid_spr", "Netto"), (QStringList{"105.00", "120.00"}));
    // The first row adds 17.00 and 1.15; the second adds 1.00 to 13.00, which makes 91.00.
    EXPECT_EQ(grid_column("grid_spr", "VAT"), (QStringList{"18.15", "91.00"}));
    // The details belong to the first row: 100.00 and 5.00 as in the list, with the 4.00 outside
    // the tax on top.
    EXPECT_EQ(text("pole_netto_spr"), "109.00");
    EXPECT_EQ(text("pole_kontrahent_spr"), "Żuraw Sp. z o.o.\nul. Długa 5 80-827 Gdańsk");
    // The totals are sales less purchases: 105.00 + 120.00 - 10.00 net, and 18.15 + 91.00 - 2.30
    // VAT.
    EXPECT_EQ(text("pole_netto_razem"), "215.00");
    EXPECT_EQ(text("pole_vat_razem"), "106.85");
    screenshot("rej_imp");
    click("Rejestr zakupów");
    EXPECT_EQ(grid_column("grid_zak", "Netto"), QStringList{"10.00"});
    EXPECT_TRUE(is_enabled("Importuj zakupy"));
    screenshot("rej_imp_zakupy");
    click("Rejestr sprzedaży");

    click("Importuj sprzedaż");
    answer_no("Czy mam przenieść dane do rejestrów sprzedaży QAL i usunąć plik źródłowy?");
    // The one row is the sale at position 41 from the fixture, so declining has added nothing.
    EXPECT_EQ(book().rows(R_SPRZED).count(), 1);
    click("Importuj sprzedaż");
    answer_yes("Czy mam przenieść dane do rejestrów sprzedaży QAL i usunąć plik źródłowy?");
    EXPECT_FALSE(is_enabled("Importuj sprzedaż"));
    // The file of the imported register alone is erased. The counterparties serve both registers,
    // and their file stays even after the purchases have gone in below.
    EXPECT_FALSE(file_exists(drive_c("sklep/REJ_SPR.DBF")));
    EXPECT_TRUE(file_exists(drive_c("sklep/REJ_ZAK.DBF")));
    EXPECT_TRUE(file_exists(drive_c("sklep/REJ_ADR.DBF")));

    // The existing sale at 41 comes first, so the imported entries are at the indexes 1 and 2.
    const auto entries = book().rows(r_sprz3).key(3).all();
    ASSERT_EQ(entries.size(), 3);
    // The delivered position 7 and registration time give way to the book's next position and a
    // time of the import, one second further for each entry. The user and the dates of the
    // document stay as delivered.
    EXPECT_EQ(std::tie(entries[1].pozycja, entries[1].time_rej, entries[1].netto_17, entries[1].vat_17,
                       entries[1].netto_np, entries[1].data_sp, entries[1].user),
              std::tuple(42, "2025.03.14 10:00:01"_time, 100_zl, 17_zl, 4_zl, "2025.02.28"_date, "OBCY"));
    EXPECT_EQ(std::tie(entries[2].pozycja, entries[2].time_rej), std::tuple(43, "2025.03.14 10:00:02"_time));
    for (size_t rate = 0; rate < netto_by_rate<Sprzedaz>.size(); ++rate)
        EXPECT_EQ(entries[2].*netto_by_rate<Sprzedaz>[rate], second.*netto_by_rate<Sprzedaz>[rate]) << rate;
    for (size_t rate = 0; rate < vat_by_rate<Sprzedaz>.size(); ++rate)
        EXPECT_EQ(entries[2].*vat_by_rate<Sprzedaz>[rate], second.*vat_by_rate<Sprzedaz>[rate]) << rate;
    // The register keeps 50 letters of a name and 14 of a tax number.
    const auto addresses = book().rows(adresy).key(3).all();
    // The addresses follow their sales to the new positions, 7 to 42 and 8 to 43; under the
    // delivered numbers they would no longer belong to any imported entry.
    ASSERT_EQ(addresses.size(), 2);
    EXPECT_EQ(std::tie(addresses[0].pozycja, addresses[0].nazwa_1, addresses[0].nip),
              std::tuple(42, "Żuraw", "584-025-33-36"));
    EXPECT_EQ(std::tie(addresses[1].pozycja, addresses[1].nazwa_1, addresses[1].nip),
              std::tuple(43, "Przedsiębiorstwo Handlowo-Usługowe Źródło Żółwia i", "PL 584-025-33-"));

    // Choosing the folder again reads it anew: with the sales file gone there is nothing to list
    // and nothing to import.
    click("Sklep");
    EXPECT_TRUE(grid_rows("grid_spr").empty());
    EXPECT_FALSE(is_enabled("Importuj sprzedaż"));

    // A purchase without a counterparty row gets an empty one.
    click("Rejestr zakupów");
    click("Importuj zakupy");
    answer_yes("Czy mam przenieść dane do rejestrów zakupów QAL i usunąć plik źródłowy?");
    EXPECT_FALSE(file_exists(drive_c("sklep/REJ_ZAK.DBF")));
    EXPECT_TRUE(file_exists(drive_c("sklep/REJ_ADR.DBF")));
    EXPECT_EQ(book().rows(r_zakup3).key(1).first()->netto_23, 10_zl);
    const auto purchase_addresses = book().rows(adresy).key(1).all();
    ASSERT_EQ(purchase_addresses.size(), 1);
    // Register 1 was empty in the book, so its numbering begins at 1.
    EXPECT_EQ(std::tie(purchase_addresses[0].pozycja, purchase_addresses[0].nazwa_1), std::tuple(1, ""));
}

TEST_F(RegisterImportWindow, AnImportThatFailsHalfwayAddsNothingAndKeepsTheSourceFile)
{
    // The book refuses the second entry, after the first has gone in.
    book()
        .sql("CREATE TRIGGER no_second BEFORE INSERT ON R_SPRZED WHEN NEW.dokument = 'FV 8/2025' "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END")
        .run();
    open_import();
    click("Importuj sprzedaż");
    answer_yes("Czy mam przenieść dane do rejestrów sprzedaży QAL i usunąć plik źródłowy?");
    // A fault that the book reports as a breach of its consistency ends the program.
    EXPECT_THAT(expect_message_titled("Uruchom program ponownie...").text, HasText("spójność"));
    EXPECT_TRUE(has_ended());
    // The remaining row is the fixture's own sale. The first entry, which had already gone in, is
    // taken back, no address is left behind, and the source file survives for another attempt.
    EXPECT_EQ(book().rows(R_SPRZED).count(), 1);
    EXPECT_EQ(book().rows(ADRESY).count(), 0);
    EXPECT_TRUE(file_exists(drive_c("sklep/REJ_SPR.DBF")));
}

TEST_F(RegisterImportWindow, AFileThatIsNoTableIsNamedAndNothingIsListed)
{
    replace_file(drive_c("sklep/REJ_ZAK.DBF"), "to nie jest tabela");
    open_import();
    EXPECT_THAT(expect_message_titled("Nic z tego...").text, HasText("REJ_ZAK.DBF"));
    // The sales file is good in itself, but one unreadable file keeps the whole folder from being
    // listed.
    EXPECT_TRUE(grid_rows("grid_spr").empty());
    EXPECT_FALSE(is_enabled("Importuj sprzedaż"));
}

} // namespace
} // namespace qal
