/*
 * Checks how the rows of an invoice workbook become Invoice values, how single cells turn into
 * dates and amounts, and what is refused. A header row whose first cell begins with a mark such as
 * FV# opens an invoice, and the row below it brings the amounts. read_invoice_sheet covers the way
 * from a stored workbook to the result, while invoice_sheet_invoices takes rows built in the test,
 * so that one cell can vary without a file. The result holds either invoices or a refusal.
 */
#include "source_samples.h"

#include "exchange/sources/invoice_sheet.h"
#include "platform/files/files.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace qal {
namespace {

using testing::ElementsAre;

// A single arg call fills the markers in one pass, so a percent sign inside a document number is
// not taken for a marker. An invoice without a date leaves two blanks in a row.
std::vector<std::string> described(const std::vector<Invoice>& invoices)
{
    std::vector<std::string> texts;
    for (const Invoice& invoice : invoices)
        texts.push_back(QString("%1 %2 %3+%4 %5 %6 = %7 [%8]")
                            .arg(invoice.dokument, invoice.data.text(), invoice.netto_23.text(), invoice.netto_8.text(),
                                 invoice.net().text(), invoice.vat().text(), invoice.brutto.text(),
                                 invoice.contractor.nip.value_or("-"))
                            .toStdString());
    return texts;
}

TEST(InvoiceSheet, TakesEachHeaderRowWithTheAmountsBelowItAndAllRatesIntoTheLines)
{
    // In the third invoice the net of 350.00 is 150.00 above the printed 200.00 + 0.00, and the
    // VAT of 51.00 is 5.00 above 23 % of 200.00, so the rates that are not printed must be in the
    // sums.
    const auto invoices = read_invoice_sheet(source_sample("faktury_typ1.xls"));
    ASSERT_TRUE(invoices) << invoices.refusal().text().toStdString();
    // The total row between them is passed over; a correction is an invoice; 5 %, 0 % and exempt amounts count.
    EXPECT_THAT(described(*invoices),
                ElementsAre("1/03/2025 2025.03.14 100.00+50.00 150.00 27.00 = 177.00 [634-001-22-33]",
                            "2K/03/2025 2025.03.15 -10.00+0.00 -10.00 -2.30 = -12.30 [634-001-22-33]",
                            "3/03/2025 2025.03.14 200.00+0.00 350.00 51.00 = 401.00 [-]",
                            "4/03/2025  1.00+0.00 1.00 0.23 = 1.23 [111-111-11-11]"));
    const InvoiceContractor& first = invoices->at(0).contractor;
    // The text is cut after exactly 50 characters, even inside the postcode 40-001; opis keeps it
    // whole.
    EXPECT_EQ(first.nazwa[0], "Śląska Spółka Handlowa sp. z o.o., ul. Długa 5, 40");
    EXPECT_EQ(first.nazwa[1], "-001 Katowice NIP: 634-001-22-33");
    EXPECT_EQ(first.opis, "Śląska Spółka Handlowa sp. z o.o., ul. Długa 5, 40-001 Katowice NIP: 634-001-22-33");
}

TEST(InvoiceSheet, CountsDaysAsTheSpreadsheetDoes)
{
    const auto dated = [](double day) {
        return cell_date({{"FV#"}, {}, {}, {}, {}, {}, {}, {QString::number(day), day}}, column("H"));
    };
    // Spreadsheets count a 29 February 1900 that never existed as day 60, so 1 March is day 61.
    EXPECT_EQ(dated(61), "1900.03.01"_date);
    EXPECT_EQ(dated(62), "1900.03.02"_date);
    // The fraction is the time of day, here 18:00, and must not move the date.
    EXPECT_EQ(dated(45730.75), "2025.03.14"_date);
    EXPECT_EQ(dated(0), Date());
    EXPECT_EQ(cell_date({{"2025-03-14"}}, 0), "2025.03.14"_date);
    // Columns count from 0: AQ is 26 + 16 = 42.
    EXPECT_EQ(column("AQ"), 42);
}

TEST(InvoiceSheet, RefusesAHeaderWithoutAmountsAndAFileThatIsNoWorkbook)
{
    // Rows in messages count from 1 and include the title row, so the header at index 1 is row 2.
    const auto cut = invoice_sheet_invoices("cut.xls", {{{"Rodzaj"}}, {{"FV#9"}}});
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.refusal().number, 2);
    EXPECT_EQ(cut.refusal().message, "Błąd w wierszu 2: faktura nie ma pod sobą wiersza kwot.");

    QTemporaryDir folder;
    const QString text = folder.filePath("faktury.xls");
    replace_file(text, "FV#1\t1/03\r\n");
    const auto refused = read_invoice_sheet(text);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.refusal().path, text);
    EXPECT_EQ(refused.refusal().refusal().title, "Nic z tego...");
}

TEST(InvoiceSheet, ReadsAnAmountInATextCellAndRefusesOneThatIsNoNumberNamingTheRowAndColumn)
{
    const SheetRow header{{"FV#1"}, {}, {"1/03"}};
    const struct {
        SheetCell gross;
        std::optional<Amount> read; ///< none when refused
    } cases[] = {
        {{"", 123.0}, 123_zl}, {{"1 234,56 zł"}, 1234.56_zl}, {{"12,50-"}, -12.50_zl},
        {{""}, 0_zl},          {{"12,5x"}, std::nullopt},     {{"brak"}, std::nullopt},
    };
    for (const auto& written : cases) {
        // The row ends at AQ, and the cells before it stay empty, so the gross is the only amount
        // that can be refused.
        SheetRow amounts(column("AQ") + 1);
        amounts[column("AQ")] = written.gross;
        const auto invoices = invoice_sheet_invoices("faktury.xls", {header, amounts});
        if (!written.read) {
            ASSERT_FALSE(invoices) << written.gross.text.toStdString();
            EXPECT_EQ(invoices.refusal().text(), "Błąd w wierszu 2: kwota w kolumnie AQ \"" + written.gross.text +
                                                     "\" nie jest liczbą.\nfaktury.xls");
            continue;
        }
        ASSERT_TRUE(invoices) << written.gross.text.toStdString();
        ASSERT_EQ(invoices->size(), 1u);
        EXPECT_EQ(invoices->front().brutto, *written.read) << written.gross.text.toStdString();
    }
}

TEST(InvoiceSheet, ReadsAmountsOfTextCellsWithEitherSeparator)
{
    const auto amount = [](const QString& text) { return cell_amount({{text}}, 0); };
    EXPECT_EQ(amount("1 234,56"), 1234.56_zl);
    // Of two different separators the right one marks the decimals, so both spellings give the
    // same amount.
    EXPECT_EQ(amount("1.234,56"), 1234.56_zl);
    EXPECT_EQ(amount("1,234.56"), 1234.56_zl);
    EXPECT_EQ(amount("-12,5"), -12.50_zl);
    EXPECT_EQ(amount("brak"), std::nullopt);
    // A number beyond the range of Amount gives none instead of an overflowed value.
    EXPECT_EQ(cell_amount({{"", 1e300}}, 0), std::nullopt);
    // As a double, 2.675 lies slightly below its written value, and it must still round up to
    // 2.68.
    EXPECT_EQ(cell_amount({{"", 2.675}}, 0), 2.68_zl);
}

} // namespace
} // namespace qal
