/*
 * Checks the readers that turn exported sheets and XML into Invoice values for a period. Both sum
 * the items of an invoice by VAT rate, work out its gross and fill in the contractor, and both
 * refuse the whole file at the place of an amount that is no number. Complete exports come from
 * sample folders, single cases from rows and texts built in memory. The described function
 * flattens the amounts of an invoice into one line, so that a test compares them all at once.
 */
#include "source_samples.h"

#include "exchange/sources/invoice_exports.h"
#include "platform/values/code_page.h"
#include "support/values.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The invoices built in memory below are dated 2025-03-05, inside this period, so none of them can
// drop out because of its date.
const InvoicePeriod march{"2025.03.01"_date, "2025.03.13"_date};

// A line holds the number and date, net/VAT at 23, 8 and 5 %, the net at 0 % and, behind the
// equals sign, the gross. The figures are the invoice's own; nothing is worked out here, so a
// gross that does not fit its parts would show.
std::vector<std::string> described(const std::vector<Invoice>& invoices)
{
    std::vector<std::string> texts;
    for (const Invoice& invoice : invoices)
        texts.push_back(QString("%1 %2 | %3/%4 %5/%6 %7/%8 %9")
                            .arg(invoice.dokument, invoice.data.text(), invoice.netto_23.text(), invoice.vat_23.text(),
                                 invoice.netto_8.text(), invoice.vat_8.text(), invoice.netto_5.text(),
                                 invoice.vat_5.text(), invoice.netto_0.text())
                            .append(" = " + invoice.brutto.text())
                            .toStdString());
    return texts;
}

// The refusals end with this file name, which the tests expect literally.
InputFile xml(const QByteArray& bytes)
{
    return {"faktury.xml", bytes};
}

// One invoice of 100.00 net at 23 %. The name goes in as raw bytes, so a test can give it in
// another encoding or with markup inside. What must come before the root element, such as a
// DOCTYPE, goes into before_root.
QByteArray invoice_xml(const QByteArray& declaration, const QByteArray& name, const QByteArray& before_root = {})
{
    return declaration + before_root +
           "<dane><REJESTR_SPRZEDAZY_VAT><DATA_WYSTAWIENIA>2025-03-05</DATA_WYSTAWIENIA><NUMER>1</NUMER><NAZWA1>" +
           name +
           "</NAZWA1><POZYCJE><POZYCJA><STAWKA_VAT>23</STAWKA_VAT><NETTO>100.00</NETTO></POZYCJA></POZYCJE>"
           "</REJESTR_SPRZEDAZY_VAT></dane>";
}

TEST(InvoiceExports, SumTheItemsOfEachSheetInvoiceByTheRateInTheirNames)
{
    const auto invoices = read_exported_sheets(source_sample("typ2"), march);
    ASSERT_TRUE(invoices) << invoices.refusal().text().toStdString();
    // 100.00 gross at 23 % is 81.30 and 18.70; an item without a rate counts as exempt; February stays out.
    EXPECT_THAT(described(*invoices), ElementsAre("101 2025.03.10 | 81.30/18.70 100.00/8.00 0.00/0.00 50.00 = 258.00",
                                                  "102 2025.03.11 | 0.00/0.00 0.00/0.00 100.00/5.00 20.00 = 125.00"));
    const InvoiceContractor& buyer = invoices->at(0).contractor;
    EXPECT_EQ(buyer.opis, "sprzedaż - Hurtownia Źródło");
    // Two lines for the name, then postcode with town, then street. An empty second name keeps its
    // place, so the address stays in the third and fourth lines.
    EXPECT_THAT(buyer.nazwa, ElementsAre("Hurtownia Źródło sp. z o.o.", "", "00-950 Warszawa", "ul. Polna 1"));
    EXPECT_EQ(buyer.nip, "526-000-12-46");
}

TEST(InvoiceExports, ReadAnItemsNetWrittenAsTextAndRefuseOneThatIsNoNumberAtItsPlace)
{
    // Each text goes through both readers. The rate is 0 % because there a gross equals its net:
    // the XML gives the text as a net and the sheet as a gross, and both have to end up as the
    // same netto_0.
    const struct {
        QString net;
        std::optional<Amount> read; ///< none when refused
    } cases[] = {
        {"1 230,50", 1230.50_zl}, {"12,50 zł", 12.50_zl}, {"12,50-", -12.50_zl}, {"", 0_zl},
        {"12,5x", std::nullopt},  {"sto", std::nullopt},
    };
    for (const auto& written : cases) {
        const QByteArray file = "<dane>\n<REJESTR_SPRZEDAZY_VAT><DATA_WYSTAWIENIA>2025-03-05</DATA_WYSTAWIENIA>"
                                "<POZYCJA><STAWKA_VAT>0</STAWKA_VAT><NETTO>" +
                                written.net.toUtf8() + "</NETTO></POZYCJA></REJESTR_SPRZEDAZY_VAT></dane>";
        const auto from_xml = read_exported_xml(xml(file), march);
        // The same text as an item's gross in the items' sheet.
        const std::vector<SheetRow> invoices{{{"", 1.0}, {"FV 1"}, {}, {"2025-03-05"}}};
        // The 1.0 in the first cell of both rows ties the item to its invoice, the rate comes from
        // the 0% in the item's name, and the amount is in the fourth cell, column D.
        const std::vector<SheetRow> items{{{"", 1.0}, {"towar 0%"}, {}, {written.net}}};
        const auto from_sheets = exported_sheet_invoices(invoices, items, march, "sprzedaz.xls");
        if (!written.read) {
            ASSERT_FALSE(from_xml) << written.net.toStdString();
            EXPECT_EQ(from_xml.refusal().text(),
                      "Błąd w wierszu 2: kwota NETTO \"" + written.net + "\" nie jest liczbą.\nfaktury.xml");
            ASSERT_FALSE(from_sheets) << written.net.toStdString();
            EXPECT_EQ(from_sheets.refusal().text(),
                      "Błąd w wierszu 1: kwota w kolumnie D \"" + written.net + "\" nie jest liczbą.\nsprzedaz.xls");
            continue;
        }
        ASSERT_TRUE(from_xml) << written.net.toStdString();
        ASSERT_EQ(from_xml->size(), 1u);
        EXPECT_EQ(from_xml->front().netto_0, *written.read) << written.net.toStdString();
        ASSERT_TRUE(from_sheets) << written.net.toStdString();
        ASSERT_EQ(from_sheets->size(), 1u);
        EXPECT_EQ(from_sheets->front().netto_0, *written.read) << written.net.toStdString();
    }
}

TEST(InvoiceExports, RefuseSheetsWithoutTheirItems)
{
    const auto refused = read_exported_sheets(source_sample(""), march);
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.refusal().message.toStdString(), HasSubstr("brakuje pliku sprzedaz.xls"));
}

TEST(InvoiceExports, ReadTheXmlAsXmlWithItsEntitiesAndRoundTheVatBeforeTheGross)
{
    const auto invoices = read_exported_xml(InputFile::read(source_sample("typ2_xml/faktury.xml")), march);
    ASSERT_TRUE(invoices) << invoices.refusal().text().toStdString();
    // 20.10 at 23 % is 4.623 of VAT: the gross takes the 4.62 that the VAT line carries.
    EXPECT_THAT(described(*invoices),
                ElementsAre("FV 7/03 2025.03.12 | 20.10/4.62 100.00/8.00 0.00/0.00 5.00 = 137.72"));
    const InvoiceContractor& buyer = invoices->at(0).contractor;
    // The description joins the two name lines with a space. The entities come out as the
    // characters they stand for, and the no-break space stays one instead of turning into a plain
    // space.
    EXPECT_EQ(buyer.opis, QString("Kowalski & Syn Źródłosp.\u00a0j."));
    EXPECT_THAT(buyer.nazwa, ElementsAre("Kowalski & Syn", QString("Źródłosp.\u00a0j."), "30-001 Kraków", "Łąkowa 3"));
    EXPECT_EQ(buyer.nip, "PL6340012233");
}

TEST(InvoiceExports, KeepATaxNumberLongerThanTheCardsField)
{
    QByteArray bytes = invoice_xml({}, "Hurtownia");
    // The NIP element is put in here because the helper writes none.
    bytes.replace("</NAZWA1>", "</NAZWA1><NIP>PL987-654-32-10</NIP>");
    const auto read = read_exported_xml(xml(bytes), march);
    ASSERT_TRUE(read) << read.refusal().text().toStdString();
    EXPECT_EQ(read->at(0).contractor.nip, "PL987-654-32-10");
}

TEST(InvoiceExports, HonourTheDeclaredEncodingAndRefuseWhatTheXmlCannotSay)
{
    const QByteArray name = encode(u"Łódź", CodePage::windows_1250);
    // Both rounds give the same Windows-1250 bytes. Without a declaration they still have to be
    // read as Windows-1250, although XML by itself would then mean UTF-8.
    for (const QByteArray& declaration :
         {QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"), QByteArray()}) {
        const auto read = read_exported_xml(xml(invoice_xml(declaration, name)), march);
        ASSERT_TRUE(read) << read.refusal().text().toStdString();
        EXPECT_EQ(read->at(0).contractor.nazwa[0], "Łódź");
    }
    // The declaration names no encoding here, so the byte order mark alone tells that the text is
    // UTF-8.
    const auto utf8 = read_exported_xml(xml(invoice_xml("\xEF\xBB\xBF<?xml version=\"1.0\"?>", "Łódź")), march);
    ASSERT_TRUE(utf8);
    EXPECT_EQ(utf8->at(0).contractor.nazwa[0], "Łódź");

    struct Case {
        QByteArray bytes;
        const char* says;
    };
    // An entity whose text lies in another file. The document is refused as a whole; the other
    // file is not to be read into the name.
    const QByteArray outside = "<!DOCTYPE dane [<!ENTITY tajne SYSTEM \"file:///etc/passwd\">]>";
    for (const Case& bad : {
             Case{invoice_xml({}, "&tajne;", outside), "encji z innego pliku"},
             Case{invoice_xml({}, "&nieznana;"), "uszkodzony"},
             Case{invoice_xml({}, "a < b"), "uszkodzony"},
             Case{"<dane><FAKTURA/></dane>", "nie zawiera żadnej faktury"},
         }) {
        // An undeclared entity and a bare less-than sign break the XML itself. The last case is
        // well formed but has no invoice in it, and that is refused too, not returned as an empty
        // list.
        const auto refused = read_exported_xml(xml(bad.bytes), march);
        ASSERT_FALSE(refused) << bad.says;
        EXPECT_THAT(refused.refusal().message.toStdString(), HasSubstr(bad.says));
    }
}

} // namespace
} // namespace qal
