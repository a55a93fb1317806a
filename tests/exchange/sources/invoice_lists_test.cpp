#include "exchange/sources/invoice_lists.h"
#include "support/values.h"

namespace qal {
namespace {

TEST(SalesList, ReadsTheNumberThatAnAmountBeginsWithAndDropsARowWithoutOne)
{
    const auto line = [](const QByteArray& net) {
        return "FV 1;Kos;42;;;;25.03.14;23;" + net + ";2,88;15,38;;;;;;;;;;;;\r\n";
    };
    const struct {
        QByteArray net;
        Amount read;
    } cases[] = {{"12,50 zł", 12.50_zl}, {"1.234,56", 1234.56_zl}, {"zł 12", 0_zl}, {"9999999999999999999999", 0_zl}};
    for (const auto& written : cases) {
        const auto invoices = sales_list_invoices({"rej.csv", line(written.net)}, "202-0001");
        ASSERT_TRUE(invoices) << written.net.data();
        if (written.read.is_zero()) {
            EXPECT_TRUE(invoices->empty()) << written.net.data();
        } else {
            ASSERT_EQ(invoices->size(), 1u) << written.net.data();
            EXPECT_EQ(invoices->front().netto_23, written.read) << written.net.data();
        }
    }
}

} // namespace
} // namespace qal
