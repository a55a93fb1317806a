/*
 * Checks the way of a tab-separated invoice list from bytes to Invoice values and on into the
 * sales register. tab_list_invoices splits lines into columns by position and either gives all
 * invoices or refuses the file, naming the line. The register tests then build rules with
 * tab_list_rules and pass both to invoice_postings inside a write transaction, which is committed
 * before the rows are read back. Register rows and addresses share the key of register number and
 * position.
 */
#include "source_samples.h"

#include "exchange/sources/invoice_tab_list.h"
#include "platform/values/code_page.h"
#include "shell/contractor_cards.h"
#include "shell/tables/chart.h"
#include "shell/tables/registers.h"
#include "support/book_test.h"

namespace qal {
namespace {

using testing::ElementsAre;

// The 8 % amounts are not printed, so one would show only as a gap between the listed amounts and
// the gross. In the first sample 1234.56 + 283.00 + 100.00 = 1617.56 leaves no gap.
std::vector<std::string> described(const std::vector<Invoice>& invoices)
{
    std::vector<std::string> texts;
    for (const Invoice& invoice : invoices)
        texts.push_back(QString("%1 %2 | %3/%4 %5/%6 %7 = %8")
                            .arg(invoice.dokument, invoice.data.text(), invoice.netto_23.text(), invoice.vat_23.text(),
                                 invoice.netto_5.text(), invoice.vat_5.text(), invoice.netto_0.text(),
                                 invoice.brutto.text())
                            .toStdString());
    return texts;
}

TEST(InvoiceTabList, ReadsEveryRateOfAnInvoiceAndDropsTheQuotes)
{
    const auto invoices = tab_list_invoices(InputFile::read(source_sample("faktury_typ4.txt")));
    ASSERT_TRUE(invoices);
    // 22 % counts with 23 %; ue with VAT 0 is 0 %, with VAT it is 5 %, beside the 5 % columns themselves.
    EXPECT_THAT(described(*invoices), ElementsAre("FV 1/03 2025.03.10 | 1234.56/283.00 0.00/0.00 100.00 = 1617.56",
                                                  "FV 2/03 2025.03.11 | 0.00/0.00 0.00/0.00 300.00 = 300.00",
                                                  "FV 3/03 2025.03.11 | 0.00/0.00 300.00/15.00 0.00 = 315.00"));
    const InvoiceContractor& first = invoices->at(0).contractor;
    EXPECT_EQ(first.opis, "Zakład Łódź Ślusarski");
    // The second name field stays empty for a short name, as the town and the street have fixed
    // places after it.
    EXPECT_THAT(first.nazwa, ElementsAre("Zakład Łódź Ślusarski", "", "90-001 Łódź", "ul. Żytnia 1"));
    EXPECT_EQ(first.nip, "725-000-11-22");

    // A long line is read whole, an amount with a blank between its thousands too; a line with a number and a gross
    // but no date is an invoice without one.
    const QString long_name(300, u'X');
    // Only ASCII characters occur here, so toLatin1 gives the same bytes as the list's
    // Windows-1250. The last line has no line end and must still be read.
    const QByteArray text =
        ("\t2025-03-12\tFV 9\t" + long_name + "\t\t\t\t\t\t\t1 212,00\r\n\tbrak\tFV 10\tA\t\t\t\t\t\t\t1").toLatin1();
    const auto read = tab_list_invoices({"lista.txt", text});
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ(read->at(0).brutto, 1212_zl);
    // A name over 50 characters runs on into the second field, so characters 51 to 100 land there.
    EXPECT_EQ(read->at(0).contractor.nazwa[1], QString(50, u'X'));
    EXPECT_TRUE(read->at(1).data.is_empty());
}

TEST(InvoiceTabList, RefusesAnAmountThatIsNoNumberNamingTheLineAndColumn)
{
    // Above it the header and a title, which are left out; the gross is the eleventh column, the 23 % net the 16th.
    const auto line = [](const QString& gross, const QString& net) {
        // Columns are found by counting tabs: the leading one leaves the first column empty, seven
        // after the name lead to the eleventh, and five more to the 16th.
        return "\t2025-03-12\tFV 9\tA\t\t\t\t\t\t\t" + gross + "\t\t\t\t\t" + net + "\r\n";
    };
    const QString above = "data_sp\tdata\tdokument\tnazwa\t\t\t\t\t\t\tbrutto\r\nFaktury\r\n";
    // A line has three outcomes: an invoice, nothing, or a refusal. An empty or zero gross gives
    // nothing, even beside a net of 100, while a gross or net that is no number refuses the whole
    // list.
    const struct {
        QString line;
        std::optional<Amount> gross; ///< none for no invoice
        QString refusal;
    } cases[] = {
        {line("1 212,00 zł", "1212"), 1212_zl, {}},
        {line("12,00-", ""), -12_zl, {}},
        {line("", "100"), std::nullopt, {}},
        {line("0,00", ""), std::nullopt, {}},
        {line("12x", ""), std::nullopt, "kwota brutto \"12x\" nie jest liczbą"},
        {line("brak", ""), std::nullopt, "kwota brutto \"brak\" nie jest liczbą"},
        {line("123,00", "1,0,0"), std::nullopt, "kwota netto 23% \"1,0,0\" nie jest liczbą"},
    };
    for (const auto& written : cases) {
        // The ł of "zł" has to arrive as its Windows-1250 byte, since the reader gets bytes and
        // not text.
        const auto invoices = tab_list_invoices({"lista.txt", encode(above + written.line, CodePage::windows_1250)});
        // The refusal is looked at first, because refused cases have no gross either and would
        // otherwise pass for lines without an invoice.
        if (!written.refusal.isEmpty()) {
            ASSERT_FALSE(invoices) << written.line.toStdString();
            EXPECT_EQ(invoices.refusal().text(), "Błąd w wierszu 3: " + written.refusal + ".\nlista.txt");
            continue;
        }
        ASSERT_TRUE(invoices) << written.line.toStdString();
        if (!written.gross) {
            EXPECT_TRUE(invoices->empty()) << written.line.toStdString();
        } else {
            ASSERT_EQ(invoices->size(), 1u) << written.line.toStdString();
            EXPECT_EQ(invoices->front().brutto, *written.gross) << written.line.toStdString();
        }
    }
}

class InvoiceTabListRegister : public BookTest {};

TEST_F(InvoiceTabListRegister, EntersEachInvoiceAtTheNextPositionASecondApartAndFillsAnEmptyCard)
{
    // Positions run separately in each register: after 41 in register 3 comes 42, whatever
    // register 4 has reached.
    book.insert(R_SPRZED, {.rejestr = 3, .pozycja = 41, .miesiac = 1, .rok = 2025});
    book.insert(R_SPRZED, {.rejestr = 4, .pozycja = 90});
    book.insert(KONTA, {.konto = Account("201-0001-000000")});
    // The card has the tax number without separators and the list writes 725-000-11-22, so the two
    // must match by their digits.
    store_card(book, {.konto = Account("201-0001-000000"), .nip = "7250001122"});

    const auto invoices = tab_list_invoices(InputFile::read(source_sample("faktury_typ4.txt")));
    // The first invoice is stamped one second after this time and each further one a second later,
    // so no two share a time.
    const DateTime started = "2025.03.14 10:00:00"_time;
    const InvoiceRules rules = tab_list_rules(
        book, {.contractors = "201", .net = Account("702-0000-000000"), .vat = Account("222-0000-000000")},
        {3, "ANNA", started});
    // The transaction has to be open before invoice_postings, which writes the register rows and
    // addresses itself.
    Transaction transaction = book.write();
    ASSERT_TRUE(invoice_postings(book, *invoices, rules));
    transaction.commit();

    std::vector<std::string> entered;
    // A key of the register alone gives all its positions. The row inserted above has no time,
    // document or user, hence the run of blanks after 41.
    for (const Sprzedaz& row : book.rows(r_sprz3).key(3).all())
        entered.push_back(QString("%1 %2 %3 %4 %5")
                              .arg(row.pozycja)
                              .arg(row.time_rej.text(), row.dokument, row.brutto.text(), row.user)
                              .toStdString());
    EXPECT_THAT(entered, ElementsAre("41   0.00 ", "42 2025.03.14 10:00:01 FV 1/03 1617.56 ANNA",
                                     "43 2025.03.14 10:00:02 FV 2/03 300.00 ANNA",
                                     "44 2025.03.14 10:00:03 FV 3/03 315.00 ANNA"));
    // The third invoice, at 41 + 3 = 44, is the one with 5 % amounts: 300.00 + 15.00 = 315.00.
    const auto fifth = book.rows(r_sprz3).key(3, 44).first();
    EXPECT_EQ(fifth->netto_5, 300_zl);
    EXPECT_EQ(fifth->vat_5, 15_zl);
    EXPECT_EQ(fifth->miesiac, 3);
    const auto address = book.rows(adresy).key(3, 42).first();
    ASSERT_TRUE(address);
    EXPECT_EQ(address->nazwa_3, "90-001 Łódź");
    // The address carries the same time as its register row, not the bare start time.
    EXPECT_EQ(address->time_rej, started.plus_seconds(1));

    // The card found by its tax number had no names and takes those of its first invoice.
    EXPECT_EQ(book.rows(adr_knt1).key(Account("201-0001-000000")).first()->nazwa_1, "Zakład Łódź Ślusarski");
}

TEST_F(InvoiceTabListRegister, EntersATaxNumberLongerThanTheAddressFieldWithoutItsSeparatorsNotItsLastDigit)
{
    // The tax number is in the eighth column and has 15 characters with its dashes, 12 without
    // them. Cutting it to the field's length would lose digits at the end.
    const QByteArray text = "\t2025-03-12\tFV 9\tHurtownia\t\t\t\tPL987-654-32-10\t\t\t123,00\t\t\t\t\t100,00\r\n";
    const auto invoices = tab_list_invoices({"lista.txt", text});
    ASSERT_TRUE(invoices);
    const InvoiceRules rules = tab_list_rules(
        book, {.contractors = "201", .net = Account("702-0000-000000"), .vat = Account("222-0000-000000")},
        {3, "ANNA", "2025.03.14 10:00:00"_time});
    Transaction transaction = book.write();
    ASSERT_TRUE(invoice_postings(book, *invoices, rules));
    transaction.commit();

    // Nothing was entered in register 3 before, so its first position is 1.
    const auto address = book.rows(adresy).key(3, 1).first();
    ASSERT_TRUE(address);
    EXPECT_EQ(address->nip, "PL9876543210");
}

} // namespace
} // namespace qal
