/*
 * Checks how invoice lines are gathered into the footer's rows by VAT rate: which rates get a row,
 * and whether the VAT is computed from the net sum or added up from the lines.
 */
#include "dormant/library/vat_footer.h"
#include "support/values.h"

#include <QStringList>

namespace qal {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

QStringList labels(const VatFooter& footer)
{
    QStringList shown;
    for (const FooterRow& row : footer.rows)
        shown << row.label;
    return shown;
}

TEST(VatFooter, FillsUpToFiveRowsWithTheMainRatesAndTheRatesWithoutVat)
{
    const VatRates rates{23, 8};
    // Rates in use come first and the free places up to five are filled with the main rates, 0, zw
    // and np. In the third case np is used, so it takes the last place and zw drops out.
    const struct {
        std::vector<InvoiceVat> lines;
        QStringList shown;
    } cases[]{
        {{{23, 100_zl, 23_zl}}, {"23", "8", "0", "zw", "np"}},
        {{{23, 1_zl}, {8, 1_zl}, {5, 1_zl}, {0, 1_zl}, {rate_exempt, 1_zl}}, {"23", "8", "5", "0", "zw"}},
        {{{5, 1_zl}, {rate_not_subject, 1_zl}}, {"23", "8", "5", "0", "np"}},
        {{}, {"23", "8", "0", "zw", "np"}},
    };
    for (const auto& [lines, shown] : cases)
        EXPECT_EQ(labels(fill_stopka(lines, FooterVat::from_net_sums, rates)), shown);
}

TEST(VatFooter, ComputesTheVatOfEachRateOnceOrAddsUpTheLines)
{
    // At 23 the net sum is 100.01, whose VAT is 23.0023, rounded once to 23.00. Adding the lines
    // gives 11.51 + 11.51 = 23.02. The line at 10 is left out of both.
    const std::vector<InvoiceVat> lines{{23, 50_zl, 11.51_zl}, {23, 50.01_zl, 11.51_zl}, {10, 1000_zl, 100_zl}};
    const VatFooter computed = fill_stopka(lines, FooterVat::from_net_sums, {23, 8});
    EXPECT_EQ(computed.rows[0].net, 100.01_zl);
    EXPECT_EQ(computed.rows[0].vat, 23.00_zl);
    EXPECT_EQ(computed.vat_sum_netto, 100.01_zl); // a rate without a label counts nowhere
    EXPECT_EQ(computed.vat_sum_brutto, 123.01_zl);

    const VatFooter summed = fill_stopka(lines, FooterVat::summed, {23, 8});
    EXPECT_EQ(summed.rows[0].vat, 23.02_zl);
    EXPECT_EQ(summed.vat_sum_vat, 23.02_zl);
}

TEST(VatFooter, HoldsAllSixteenRates)
{
    // The lines carry no VAT of their own, so the total can only come from the net sums. With 100
    // at each rate the VAT equals the rate, and 0, exempt and not subject add nothing. More than
    // five rates in use widen the footer past five rows.
    std::vector<InvoiceVat> lines;
    for (int rate : {24, 23, 22, 19, 12, 9, 8, 7, 6, 5, 4, 3, 2, 0, rate_exempt, rate_not_subject})
        lines.push_back({rate, 100_zl, 0_zl});
    const VatFooter footer = fill_stopka(lines, FooterVat::from_net_sums, {23, 8});
    EXPECT_THAT(labels(footer), ElementsAreArray(footer_labels()));
    EXPECT_EQ(footer.vat_sum_netto, 1600_zl);
    EXPECT_EQ(footer.vat_sum_vat,
              24_zl + 23_zl + 22_zl + 19_zl + 12_zl + 9_zl + 8_zl + 7_zl + 6_zl + 5_zl + 4_zl + 3_zl + 2_zl);
}

} // namespace
} // namespace qal
