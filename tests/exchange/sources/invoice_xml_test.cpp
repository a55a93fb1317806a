/*
 * Checks how the Faktura elements of an XML file become invoices, with files written out in the
 * tests and given to xml_invoices as bytes. One amount that is no number refuses the whole file,
 * sound invoices included.
 */
#include "exchange/sources/invoice_xml.h"
#include "support/values.h"

namespace qal {
namespace {

TEST(InvoiceXml, ReadsAWrittenAmountAndRefusesOneThatIsNoNumberAtItsInvoicesLine)
{
    const struct {
        QString net;
        std::optional<Amount> read; ///< none when refused
    } cases[] = {
        {"1 230,50", 1230.50_zl}, {"12,50 zł", 12.50_zl}, {"12,50-", -12.50_zl}, {"", 0_zl},
        {"12,5x", std::nullopt},  {"brak", std::nullopt},
    };
    for (const auto& written : cases) {
        const QByteArray file = "<JPK>\n<Faktura typ=\"G\"><P_1>2025-03-05</P_1><P_2A>FV 1</P_2A>\n"
                                "<P_13_1>100.00</P_13_1><P_14_1>23.00</P_14_1><P_15>123.00</P_15></Faktura>\n"
                                "<Faktura typ=\"G\"><P_1>2025-03-06</P_1><P_2A>FV 2</P_2A>\n<P_13_2>" +
                                written.net.toUtf8() + "</P_13_2><P_15>0</P_15></Faktura>\n</JPK>";
        const auto invoices = xml_invoices({"faktury.xml", file});
        if (!written.read) {
            ASSERT_FALSE(invoices) << written.net.toStdString();
            EXPECT_EQ(invoices.refusal().text(),
                      "Błąd w wierszu 4: kwota P_13_2 \"" + written.net + "\" nie jest liczbą.\nfaktury.xml");
            continue;
        }
        ASSERT_TRUE(invoices) << written.net.toStdString();
        ASSERT_EQ(invoices->size(), 2u);
        EXPECT_EQ(invoices->at(0).netto_23, 100_zl);
        // P_13_2 is the 8 % net, as P_13_1 is the 23 % net. An empty element counts as 0.
        EXPECT_EQ(invoices->at(1).netto_8, *written.read) << written.net.toStdString();
    }
}

TEST(InvoiceXml, KeepsATaxNumberLongerThanTheCardsField)
{
    // The tax number keeps its dashes and all 15 characters here; shortening it is not the
    // reader's task. The element is read without a typ attribute too.
    const QByteArray file = "<JPK><Faktura><P_1>2025-03-05</P_1><P_2A>FV 1</P_2A><P_5B>PL987-654-32-10</P_5B>"
                            "<P_13_1>100.00</P_13_1><P_14_1>23.00</P_14_1><P_15>123.00</P_15></Faktura></JPK>";
    const auto invoices = xml_invoices({"faktury.xml", file});
    ASSERT_TRUE(invoices);
    EXPECT_EQ(invoices->at(0).contractor.nip, "PL987-654-32-10");
}

} // namespace
} // namespace qal
