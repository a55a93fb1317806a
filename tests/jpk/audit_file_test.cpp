/*
 * Fills a book with register entries, accounts and journal lines, has an audit file made from them
 * and compares the XML element by element. A request first becomes a job, or a refusal with its
 * reason, and only a job is written out. The tests share one fixture whose company and folder they
 * change between calls. Rows pile up in the book within a test, so loops that add a row look at
 * the last one written. The figures are picked so that a sum shows which rows and rates went into
 * it.
 */
#include "jpk/audit_file.h"

#include "jpk/samples.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "support/book_test.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr Month march{2025, 3};
constexpr Month march_2021{2021, 3};

class AuditFiles : public BookTest {
protected:
    AuditFiles() { add_registers(book); }

    // The refusal of the plan is handed on as it is, so a caller cannot tell from the result type
    // whether planning or writing failed; the reason tells. The time is fixed at 10 June 2025,
    // which makes file names predictable and sets the newest month that a test can ask for.
    Result<AuditFile> attempt(const JpkRequest& request)
    {
        const auto job = plan_jpk(request, company, "2025.06.10 12:30:05"_time);
        return job ? pole_kr(book, *job, folder) : job.refusal();
    }
    AuditFile generate(const JpkRequest& request)
    {
        // A refusal fails the test with its text but does not stop it: the caller goes on with an
        // empty file, and its own comparisons fail as well.
        const auto file = attempt(request);
        EXPECT_EQ(refusal_text(file), "");
        return file ? *file : AuditFile();
    }
    /// The newest row of a half, from the element `first` on.
    QString last_row(JpkKind kind, Month month, const QString& row, const QString& first)
    {
        // The row has to exist, as last() must not be called on an empty list. When `first` is not
        // in the row the result is empty. Cutting at `first` lets a test leave out the leading
        // elements that it does not care about.
        const QString text = filled(contents(generate({kind, month}).text, row).last());
        return text.contains(first) ? text.mid(text.indexOf(first)) : QString();
    }
    void add_line(int position, const char* account, const char* side, Amount amount, Zapis line = {})
    {
        // These fields overwrite whatever the given line holds, so a test passes only the others
        // in `line`. The position numbers the document within the month: lines added with the same
        // position belong to one document.
        line.rok = 2025, line.miesiac = 3, line.stanowisko = 1, line.pozycja = position;
        line.data = "2025.03.20"_date;
        line.konto = Account(account), line.strona = side, line.kwota = amount;
        book.insert(ZAPISY, line);
    }

    ServedCompany company = complete_company();
    QString folder = root.path();
};

TEST_F(AuditFiles, WritesTheSameMarkedBytesToTheFolderAndTheArchive)
{
    const AuditFile file = generate({JpkKind::vat7m, {2025, 6}});

    // The name holds the first day of the period, its last day and the moment of making. June is
    // not over on 10 June, so the period ends on 20250610 and not on 20250630; a past month ends
    // on its own last day.
    const QString name = "JPK-VAT7M_20250601_20250610_20250610123005.xml";
    EXPECT_EQ(file.path, root.filePath(name));
    // The text in memory has no byte order mark; the three bytes EF BB BF stand only in the file,
    // and the archived copy has to match it byte for byte.
    EXPECT_EQ(read_file(file.path), "\xEF\xBB\xBF" + file.text.toUtf8());
    EXPECT_EQ(read_file(book.file("pliki_jpk/" + name)), read_file(file.path));
    EXPECT_TRUE(file.text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<JPK xmlns:etd="));
    EXPECT_THAT(file.text, HasText("\t\t\t<PelnaNazwa>&quot;Żuraw&quot; &amp; Syn &lt;s.c.&gt;</PelnaNazwa>\r\n"
                                   "\t\t\t<Email>brak@example.com</Email>\r\n\t\t</OsobaNiefizyczna>\r\n"
                                   "\t</Podmiot1>\r\n<Ewidencja>\r\n\t<SprzedazCtrl>\r\n\t\t<Liczba"));
    EXPECT_TRUE(file.text.endsWith("\t</ZakupCtrl>\r\n</Ewidencja>\r\n</JPK>\r\n"));
    // Making the audit file alone leaves no JPK.CONFIG; that file belongs to the exchange with the
    // companion that makes returns.
    EXPECT_FALSE(file_exists(root.filePath("JPK.CONFIG")));
}

TEST_F(AuditFiles, RefusesWhatCouldGiveNoValidFile)
{
    using C = ServedCompany;
    // A case without a field uses the complete company as it is. A case with a field but no value
    // empties that field, which is how a missing office code or post office is tried. July 2025 is
    // refused because the request is made in June, and the last character of 526104082O is a
    // letter.
    const struct {
        JpkRequest request;
        const char* reason;
        QString C::*field = nullptr;
        const char* value = "";
    } cases[] = {
        {{JpkKind::vat7m, {2025, 7}}, "Ustaw rozsądny zakres dat..."},
        {{JpkKind::vat7m, {2025, 13}}, "Ustaw rozsądny zakres dat..."},
        {{JpkKind::vat7m, {1410, 7}}, "Ustaw rozsądny zakres dat..."},
        {{JpkKind::vat, march}, "Masz błędny NIP (PL5261040828) - popraw...", &C::foa_nip, "PL 5261040828"},
        {{JpkKind::vat, march}, "Masz błędny NIP (526104082O)", &C::foa_nip, "526104082O"},
        {{JpkKind::vat7k, march, 0}, "Cel złożenia"},
        {{JpkKind::kr, march, 2}, "Cel złożenia"},
        {{JpkKind::vat, march, -1}, "Cel złożenia"},
        {{JpkKind::vat7m, march}, "Kod urz.skarbow.", &C::foa_urzad},
        {{JpkKind::kr, march}, "Poczta", &C::foa_poczta},
        {{JpkKind::kr, march}, "nie ma zapisów"},
    };
    for (const auto& test : cases) {
        // Renewed for each case, or the value spoiled by one case would give the next one its
        // refusal.
        company = complete_company();
        if (test.field)
            company.*test.field = test.value;
        EXPECT_THAT(refusal_text(attempt(test.request)), HasText(test.reason));
    }

    // The same check asks for different fields: without a name in the address the company is
    // refused, and with the kind "F" the surname is needed, which the refusal points to by its
    // field.
    company.foa_adr[0].clear();
    EXPECT_THAT(refusal_text(attempt({JpkKind::vat7m, march})), HasText("Nazwa firmy"));
    company.foa_podmiot = "F";
    company.foa_nazwisko.clear();
    EXPECT_EQ(attempt({JpkKind::vat7m, march}).refusal().field, RefusedField(&ServedCompany::foa_nazwisko));

    company = complete_company();
    // A line of zero does not count as an entry, so the month still has none. The line of 1 zl
    // gets past that check and meets the next one, the empty chart of accounts.
    add_line(1, "100-0000-000000", "WN", 0_zl);
    EXPECT_THAT(refusal_text(attempt({JpkKind::kr, march})), HasText("nie ma zapisów"));
    add_line(2, "100-0000-000000", "WN", 1_zl);
    EXPECT_THAT(refusal_text(attempt({JpkKind::kr, march})), HasText("Plan kont jest pusty"));

    // This purchase carries neither of its two dates. The refusal names register, position and
    // document so that the user can find the entry.
    store_entry(book, R_ZAKUP, march, {.rejestr = 2, .dokument = "FZ 7"});
    EXPECT_THAT(refusal_text(attempt({JpkKind::vat7m, march})), HasText("rejestr 2, pozycja 1, dokument FZ 7"));
    EXPECT_THAT(list_files(root.path()), IsEmpty());

    // April is asked for because March now holds the entry that is refused, which would hide the
    // reason tried here, a folder that does not exist.
    folder = root.filePath("nie ma");
    EXPECT_THAT(refusal_text(attempt({JpkKind::vat7m, {2025, 4}})), HasText(folder));
}

TEST_F(AuditFiles, SpreadsASaleOverTheElementsOfEachLayout)
{
    // Every case has the same amounts, so only status and markers move them. Rates 7 and 8 share
    // elements, as do 22 and 23: 100 + 200 gives K_17=300.00 and 220 + 460 gives K_20=680.00. The
    // whole tax is 5 + 7 + 16 + 220 + 460 = 708.00, and the nets at 5 percent and above make
    // 3400.00, or 3402.00 with the exempt 2.00.
    const struct {
        const char* status;
        std::vector<QString Sprzedaz::*> markers;
        const char* v7;
        const char* vat_3;
    } cases[] = {
        {"",
         {},
         "K_10=2.00 K_13=4.00 K_15=100.00 K_16=5.00 K_17=300.00 K_18=23.00 K_19=3000.00 K_20=680.00",
         "K_10=2.00 K_13=4.00 K_15=100.00 K_16=5.00 K_17=300.00 K_18=23.00 K_19=3000.00 K_20=680.00"},
        {"",
         {&Sprzedaz::obc},
         "K_10=2.00 K_13=4.00 K_31=1.00",
         "K_10=2.00 K_13=4.00 K_31=1.00 K_34=3400.00 K_35=708.00"},
        {"U",
         {&Sprzedaz::poj},
         "K_21=4.00 K_23=3400.00 K_24=708.00 K_35=708.00",
         "K_21=4.00 K_23=3400.00 K_24=708.00 K_38=708.00"},
        {"U",
         {&Sprzedaz::usl},
         "K_11=5.00 K_12=5.00 K_29=3402.00 K_30=708.00",
         "K_11=5.00 K_12=5.00 K_29=3402.00 K_30=708.00"},
        {"E", {&Sprzedaz::usl}, "K_11=5.00 K_27=3402.00 K_28=708.00", "K_11=5.00 K_27=3400.00 K_28=708.00"},
        {"E", {}, "K_22=4.00", "K_22=4.00"},
    };
    for (const auto& test : cases) {
        Sprzedaz sale{.netto_np = 1_zl,
                      .netto_zw = 2_zl,
                      .netto_0 = 4_zl,
                      .netto_5 = 100_zl,
                      .netto_7 = 100_zl,
                      .netto_8 = 200_zl,
                      .netto_22 = 1000_zl,
                      .netto_23 = 2000_zl,
                      .vat_5 = 5_zl,
                      .vat_7 = 7_zl,
                      .vat_8 = 16_zl,
                      .vat_22 = 220_zl,
                      .vat_23 = 460_zl,
                      .status = test.status};
        for (const auto marker : test.markers)
            sale.*marker = "T";
        add_sale(book, march, sale);
        EXPECT_EQ(last_row(JpkKind::vat7m, march, "SprzedazWiersz", "K_"), test.v7);
        EXPECT_EQ(last_row(JpkKind::vat, march, "SprzedazWiersz", "K_"), test.vat_3);
    }

    // The control sum holds the written elements only, and the summary names the tax that reached none.
    const AuditFile v7 = generate({.kind = JpkKind::vat7m, .month = march, .purchases = false});
    // 2124.00 is three times 708.00, from sales 1, 4 and 5. Sale 3 adds nothing, which fits its
    // K_35 being taken off its K_24, and sales 2 and 6 write no tax, hence the two notes. The net
    // value is that of the registers, 6 times 3407.00. In the other layout sale 2 writes its tax
    // in K_35, so that sum is 2832.00, four times 708.00.
    EXPECT_THAT(contents(v7.text, "PodatekNalezny"), ElementsAre("2124.00"));
    EXPECT_EQ(v7.summary, "Ilość faktur sprzedaży: 6\r\nWartość netto: 20442.00, kwota VAT: 2124.00\r\n"
                          "Uwaga: rejestr 1, pozycja 2, dokument brak - VAT w rejestrze 708.00, w pliku 0.00\r\n"
                          "Uwaga: rejestr 1, pozycja 6, dokument brak - VAT w rejestrze 708.00, w pliku 0.00\r\n");
    EXPECT_THAT(contents(generate({JpkKind::vat, march}).text, "PodatekNalezny"), ElementsAre("2832.00"));
}

TEST_F(AuditFiles, KeepsInvoicesMarkedFpOutOfTheSumsOfV7Only)
{
    // The marked sales are still written and counted as rows; only their amounts stay out of the
    // sums. The third sale has amounts beyond 32 bits, and its tax of 6 zl at 12 percent reaches
    // no element, which the note shows as 2300000006.00 in the register.
    add_sale(book, march, {.netto_23 = 100_zl, .vat_23 = 23_zl, .ro = "T", .fp = "T"});
    add_sale(book, march, {.netto_23 = 200_zl, .vat_23 = 46_zl, .status = "U", .poj = "T", .fp = "T"});
    add_sale(book, march,
             {.netto_12 = 50_zl, .netto_23 = 10000000000_zl, .vat_12 = 6_zl, .vat_23 = 2300000000_zl, .ro = "T"});

    const AuditFile file = generate({JpkKind::vat7k, march});
    EXPECT_THAT(contents(file.text, "TypDokumentu"), ElementsAre("FP", "FP", "RO"));
    EXPECT_EQ(filled(contents(file.text, "SprzedazCtrl")[0]), "LiczbaWierszySprzedazy=3 PodatekNalezny=2300000000.00");
    EXPECT_THAT(file.summary, HasText("Wartość netto: 10000000000.00,"));
    EXPECT_THAT(file.summary, HasText("pozycja 3, dokument brak - VAT w rejestrze 2300000006.00"));
    // Here the first marked sale counts, so 23.00 is added. The second would add 46.00 but does
    // not, as its tax is both charged and deducted under the marker poj.
    EXPECT_THAT(contents(generate({JpkKind::vat, march}).text, "PodatekNalezny"), ElementsAre("2300000023.00"));
}

TEST_F(AuditFiles, SpreadsPurchasesAndNegatesWithdrawnVat)
{
    // The net of each purchase is 10 + 100 = 110 zl and its tax 23 zl. With k_48 or k_49 only the
    // tax is written, in an element of its own, and with k_49 its sign is turned. The numbers of
    // the elements differ by three between the layouts.
    const struct {
        Zakup purchase;
        const char* v7;
        const char* vat_3;
    } cases[] = {
        {{}, "K_42=110.00 K_43=23.00", "K_45=110.00 K_46=23.00"},
        {{.est = "T"}, "K_40=110.00 K_41=23.00", "K_43=110.00 K_44=23.00"},
        {{.est = "T", .k_48 = "T"}, "K_45=23.00", "K_48=23.00"},
        {{.rejestr = 3, .k_49 = "T"}, "K_46=-23.00", "K_49=-23.00"},
    };
    for (auto test : cases) {
        test.purchase.netto_zw = 10_zl, test.purchase.netto_23 = 100_zl, test.purchase.vat_23 = 23_zl;
        add_purchase(book, march, test.purchase);
        EXPECT_EQ(last_row(JpkKind::vat7m, march, "ZakupWiersz", "K_"), test.v7);
        EXPECT_EQ(last_row(JpkKind::vat, march, "ZakupWiersz", "K_"), test.vat_3);
    }

    // The net of 220.00 comes from the first two purchases alone, as the others write none. The
    // tax is 23 + 23 + 23 - 23 = 46.00, while all four count as invoices.
    const AuditFile file = generate({.kind = JpkKind::vat, .month = march, .sales = false});
    EXPECT_EQ(file.summary, "Ilość faktur zakupu: 4\r\nWartość netto: 220.00, kwota VAT: 46.00\r\n");
    EXPECT_THAT(file.text, Not(HasText("SprzedazCtrl")));
}

TEST_F(AuditFiles, TakesTheListedRegistersInOrderAndTheirEntriesAsStored)
{
    // Stored out of order on purpose. Register 5 comes first here but last in the file, and A
    // stays ahead of B although its sale date is later, so neither dates nor the order of storing
    // across registers decide. The April entry has a date in March: the month that it is stored
    // under counts.
    add_sale(book, march, {.rejestr = 5, .dokument = "C"});
    add_sale(book, march, {.data_sp = "2025.03.30"_date, .dokument = "A"});
    add_sale(book, march, {.data_sp = "2025.03.02"_date, .dokument = "B"});
    add_sale(book, {2025, 4}, {.data = "2025.03.31"_date, .dokument = "April"});
    add_sale(book, march, {.dokument = "deleted"});
    // Takes away the fifth sale stored, the one called deleted, which must leave no gap in the
    // numbering.
    book.remove(R_SPRZED, 5);

    const auto listed = [&](const char* list, const char* element) {
        company.foa_lista = list;
        return contents(generate({JpkKind::vat7m, march}).text, element);
    };
    // An empty list means every register. In "2, 5x" the 5 is read despite the letter after it,
    // while "R1" names no register and gives no rows instead of falling back to all of them.
    EXPECT_THAT(listed("", "DowodSprzedazy"), ElementsAre("A", "B", "C"));
    EXPECT_THAT(listed("", "LpSprzedazy"), ElementsAre("1", "2", "3"));
    EXPECT_THAT(listed("2, 5x", "DowodSprzedazy"), ElementsAre("C"));
    EXPECT_THAT(listed("R1", "DowodSprzedazy"), IsEmpty());
}

TEST_F(AuditFiles, WritesTaxNumbersAndCountriesThatTheSchemasAccept)
{
    // A Polish number loses prefix and dashes, a foreign one keeps its text. The Czech number is
    // one digit short of the least allowed, so "brak" replaces it, though its country is still
    // written. GR becomes EL, and the EU number gets no country.
    for (const char* nip : {"526-104-08-28", "pl 526-1040828", "DE 811-569869", "GR123456789", "EU372000041",
                            "0-123456789", "XI123456789", "CZ1234567"})
        add_sale(book, march, {}, Adres{.nip = nip});
    for (const char* country : {"pl", "GR", "POL", ""})
        add_purchase(book, march, {}, Adres{.kraj = country, .nip = "PL 5261040828"});
    add_purchase(book, march, {});

    const QString text = generate({JpkKind::vat7m, march}).text;
    EXPECT_THAT(contents(text, "NrKontrahenta"), ElementsAre("5261040828", "5261040828", "DE 811-569869", "GR123456789",
                                                             "EU372000041", "0-123456789", "XI123456789", "brak"));
    EXPECT_EQ(contents(text, "KodKrajuNadaniaTIN").join(' '), "PL DE EL XI CZ PL EL PL");
    // Skips the first three purchases. The fourth has a number with a PL prefix but no country and
    // comes out as one word; the fifth was stored without an address, so it has no number at all.
    EXPECT_EQ(contents(text, "NrDostawcy").mid(3).join(' '), "PL5261040828 brak");
}

TEST_F(AuditFiles, DescribesAnEntryAsEachVariantDoes)
{
    // The same entries go into both months because the month picks the variant of the layout:
    // March 2021 still writes SW and MPP, March 2025 leaves them out and writes IED and the
    // payment date. Only "T" sets a marker, so gtu_01 with "N" is not written.
    for (const Month month : {march_2021, march}) {
        add_sale(
            book, month,
            {.dokument = "FŚ 1<2", .mpp = "T", .gtu_01 = "N", .gtu_12 = "T", .sw = "T", .ied = "T", .korektapod = "T"},
            Adres{.nazwa_1 = " Łoś &", .nazwa_2 = "\"Syn\"", .nazwa_4 = "Łódź"});
        add_purchase(book, month, {.vat_23 = 1_zl, .status = "E", .mpp = "T", .mk = "T", .wew = "T"});
    }
    EXPECT_EQ(last_row(JpkKind::vat7m, march, "SprzedazWiersz", "Nazwa"),
              "NazwaKontrahenta=Łoś _ \"Syn\" DowodSprzedazy=F_ 1_2 DataWystawienia=2025-03-01 GTU_12=1 IED=1 "
              "KorektaPodstawyOpodt=1 TerminPlatnosci=2025-03-01");
    EXPECT_EQ(last_row(JpkKind::vat7m, march_2021, "SprzedazWiersz", "GTU"),
              "GTU_12=1 SW=1 MPP=1 KorektaPodstawyOpodt=1");
    // This layout replaces Polish letters in the name too, not only in the document number, and is
    // the one that writes the address, taken here from nazwa_4: Łódź becomes __d_.
    EXPECT_EQ(last_row(JpkKind::vat, march, "SprzedazWiersz", "Nazwa"),
              "NazwaKontrahenta=_o_ _ \"Syn\" AdresKontrahenta=__d_ DowodSprzedazy=F_ 1_2 DataWystawienia=2025-03-01");
    // Both mk and wew are set, and MK wins, as a purchase has one document type. The net is zero,
    // so the tax in K_43 stands without K_42.
    EXPECT_EQ(last_row(JpkKind::vat7m, march, "ZakupWiersz", "Dokument"), "DokumentZakupu=MK IMP=1 K_43=1.00");
    EXPECT_EQ(last_row(JpkKind::vat7m, march_2021, "ZakupWiersz", "Dokument"),
              "DokumentZakupu=MK MPP=1 IMP=1 K_43=1.00");
}

TEST_F(AuditFiles, ReplacesADateFarFromThePeriodByTheOtherOne)
{
    // Each case gives the date of issue, the date of receipt and what is written. For March 2025 a
    // receipt on 31 January 2022 is still near enough, one on 31 December 2021 is dropped. A
    // distant or missing date of issue gives way to the receipt, but with no other date even 2015
    // is kept.
    const std::tuple<Date, Date, const char*> cases[] = {
        {"2025.03.05"_date, "2022.01.31"_date, "DataZakupu=2025-03-05 DataWplywu=2022-01-31"},
        {"2025.03.05"_date, "2021.12.31"_date, "DataZakupu=2025-03-05"},
        {{}, "2025.03.07"_date, "DataZakupu=2025-03-07"},
        {"2015.03.05"_date, "2035.03.07"_date, "DataZakupu=2035-03-07"},
        {"2015.03.05"_date, {}, "DataZakupu=2015-03-05"},
    };
    for (const auto& [issued, received, written] : cases) {
        store_entry(book, R_ZAKUP, march, {.rejestr = 2, .data_wp = received, .data = issued});
        EXPECT_EQ(last_row(JpkKind::vat7m, march, "ZakupWiersz", "DataZakupu"), written);
    }
}

TEST_F(AuditFiles, WritesTheChartWithTheBalancesOfTheMonthAskedFor)
{
    // April is active, so the turnover kept with the account, 999 zl, is not that of March. The
    // file has to take March from the yearly table and only the opening balance of 7 zl from the
    // account.
    book.set_active_month({2025, 4});
    book.insert(
        KONTA,
        {.konto = Account("201-A&B0-000000"), .rodzaj = "D", .opis = "<Łoś>", .bilans_wn = 7_zl, .miesiac_wn = 999_zl});
    book.insert(KONTA, {.konto = Account("201-B000-000000"), .rodzaj = "W", .opis = "& &"});
    book.insert(CALY_ROK, {.rok = 2025,
                           .miesiac = 3,
                           .konto = Account("201-A&B0-000000"),
                           .rok_wn = 20_zl,
                           .miesiac_wn = 100_zl,
                           .miesiac_ma = 30_zl,
                           .saldo_wn = 97_zl});
    add_line(1, "201-A&B0-000000", "WN", 100_zl);

    const QStringList rows = contents(generate({JpkKind::kr, march}).text, "ZOiS");
    ASSERT_THAT(rows, SizeIs(2));
    // Growing turnover is that of the earlier months plus March: 20 + 100 = 120.00 on the debit
    // side. The balance fits it: 7 + 120 - 30 = 97.00. The group codes are the first one, two and
    // three characters of the account number.
    EXPECT_EQ(filled(rows[0]), "KodKonta=201-A&amp;B0-000000 OpisKonta=Łoś TypKonta=rozliczeniowe KodZespolu=2 "
                               "OpisZespolu=2 KodKategorii=20 OpisKategorii=20 KodPodkategorii=201 "
                               "OpisPodkategorii=Łoś BilansOtwarciaWinien=7.00 ObrotyWinien=100.00 ObrotyMa=30.00 "
                               "ObrotyWinienNarast=120.00 ObrotyMaNarast=30.00 SaldoWinien=97.00");
    // A description with nothing left after filtering is replaced by a fixed text. The subcategory
    // is described by the first account under 201, so both rows say the same.
    EXPECT_THAT(filled(rows[1]), HasText("OpisKonta=opis konta TypKonta=wynikowe"));
    EXPECT_THAT(contents(rows[1], "OpisPodkategorii"), ElementsAre("Łoś"));
}

TEST_F(AuditFiles, WritesTheJournalByDocumentAndByLine)
{
    book.insert(KONTA, {.konto = Account("130-0000-000000")});
    // Document 17 balances, 100 against 60 + 40. Account 310 is not in the chart, yet its lines
    // are written. The quantity 25.005 is rounded to 25.01, "kg" is no currency and so leaves out
    // the foreign amount, and a quantity without any unit counts as PLN.
    add_line(17, "130-0000-000000", "WN", 100_zl,
             {.symbol = "F&",
              .dokument = "1/03",
              .z_dnia = "2025.03.02"_date,
              .ilosc = 25.005_qty,
              .waluta = "EUR",
              .opis = "Wpłata",
              .uzytkownik = "ANNA"});
    add_line(17, "310-0000-000000", "MA", 60_zl, {.ilosc = 3_qty, .waluta = "kg"});
    add_line(17, "310-0000-000000", "MA", 40_zl, {.ilosc = 2_qty});
    // A document whose only line is zero still gets its place in the journal but no line of its
    // own, hence 2 documents and 3 lines. Without a z_dnia its operation date is the posting date.
    add_line(18, "130-0000-000000", "WN", 0_zl);

    const AuditFile file = generate({JpkKind::kr, march});
    const QStringList documents = contents(file.text, "Dziennik");
    const QStringList lines = contents(file.text, "KontoZapis");
    ASSERT_THAT(documents, SizeIs(2));
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_EQ(filled(documents[0]),
              "LpZapisuDziennika=1 NrZapisuDziennika=2025/03/01/000017 OpisDziennika=Dziennik_QAL "
              "NrDowoduKsiegowego=1/03 RodzajDowodu=F&amp; DataOperacji=2025-03-02 DataDowodu=2025-03-02 "
              "DataKsiegowania=2025-03-20 KodOperatora=ANNA OpisOperacji=Wpłata DziennikKwotaOperacji=100.00");
    EXPECT_THAT(filled(documents[1]), HasText("NrDowoduKsiegowego=brak RodzajDowodu=brak DataOperacji=2025-03-20"));
    EXPECT_EQ(filled(lines[0]), "LpZapisu=1 NrZapisu=2025/03/01/000017 KodKontaWinien=130-0000-000000 "
                                "KwotaWinien=100.00 KwotaWinienWaluta=25.01 KodWalutyWinien=EUR "
                                "OpisZapisuWinien=Wpłata KodKontaMa= OpisZapisuMa=brak opisu");
    EXPECT_THAT(filled(lines[1]), HasText("KwotaMa=60.00 OpisZapisuMa=brak opisu"));
    EXPECT_THAT(filled(lines[2]), HasText("KwotaMaWaluta=2.00 KodWalutyMa=PLN"));
    EXPECT_EQ(filled(contents(file.text, "DziennikCtrl")[0]), "LiczbaWierszyDziennika=2 SumaKwotOperacji=100.00");
    EXPECT_EQ(filled(contents(file.text, "KontoZapisCtrl")[0]),
              "LiczbaWierszyKontoZapisj=3 SumaWinien=100.00 SumaMa=100.00");
    EXPECT_EQ(file.summary,
              "Ilość pozycji planu kont (sekcja ZOiS): 1\r\nIlość dokumentów (sekcja Dziennik): 2\r\n"
              "Ilość zapisów (sekcja KontoZapis): 3\r\nSuma obrotów WN: 100.00, Suma obrotów MA: 100.00\r\n");
}

TEST_F(AuditFiles, FiltersAndEscapesTheTextsOfTheLinesWhateverTheirLetters)
{
    struct Case {
        const char* opis;
        const char* konto;
        Amount kwota;
        const char* description;
        const char* account;
        const char* amount;
    };
    // The ends are trimmed before the forbidden characters go, so "# zwrot" keeps the space behind
    // the removed sign, while a no-break space at the start is trimmed. If only spaces remain,
    // "brak opisu" is written. Account numbers are escaped instead, so that they keep every
    // character.
    const Case cases[] = {
        {"\tRata #3 (FV)\r\n", "201-A&B'-000000", 12.5_zl, "Rata 3 FV", "201-A&amp;B&apos;-000000", "12.50"},
        {"# zwrot", "202-<1>-\"x\"", -0.05_zl, " zwrot", "202-&lt;1&gt;-&quot;x&quot;", "-0.05"},
        {"# #", "203-0000-000000", 1234567.89_zl, "brak opisu", "203-0000-000000", "1234567.89"},
        {"&<>'", "204", 1_zl, "brak opisu", "204", "1.00"},
        {"A,B/C!D?E.F\"G-H\x01", "205", 1_zl, "A,B/C!D?E.F\"G-H", "205", "1.00"},
        {"\u00A0 Opłata #7 ", "206-Ż", 1_zl, "Opłata 7", "206-Ż", "1.00"},
    };
    // One account is enough, since only an empty chart is refused; the lines may name accounts
    // outside it.
    book.insert(KONTA, {.konto = Account("201-0000-000000")});
    int position = 0;
    for (const Case& test : cases)
        add_line(++position, test.konto, "WN", test.kwota, {.opis = test.opis});

    const QStringList lines = contents(generate({JpkKind::kr, march}).text, "KontoZapis");
    // Has to stop the test when it fails, as the loop below uses the line number as an index into
    // the cases.
    ASSERT_THAT(lines, SizeIs(std::size(cases)));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const Case& test = cases[line];
        SCOPED_TRACE(test.opis);
        EXPECT_THAT(contents(lines[line], "OpisZapisuWinien"), ElementsAre(test.description));
        EXPECT_THAT(contents(lines[line], "KodKontaWinien"), ElementsAre(test.account));
        EXPECT_THAT(contents(lines[line], "KwotaWinien"), ElementsAre(test.amount));
    }
}

} // namespace
} // namespace qal
