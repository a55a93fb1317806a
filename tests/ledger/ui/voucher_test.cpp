/*
 * Checks what the voucher window prints, copies, writes to files and renumbers for one document.
 * SetUp adds the document and opens the window by a right click in the journal, so each test
 * starts from the same voucher. That voucher has four lines: the two of 1200.50 added here and
 * others that bring each side to 1230.50.
 */
#include "journal_fixture.h"
#include "platform/files/dbf.h"
#include "support/outside.h"
#include "support/printout.h"

namespace qal {
namespace {

using testing::ElementsAre;

class VoucherTest : public JournalFixture {
protected:
    void SetUp() override
    {
        add_document(
            {2025, 3, 2, 5},
            {.data = "2025.03.03"_date, .dokument = long_number, .kwota = 1200.50_zl, .opis = "Żwir", .rekord = 9},
            "401-0000-000000", "202-0001-000000");
        open_journal();
        right_click_row(journal, 4);
    }

    const QString long_number = "FAKTURA/2025/03/0000012345";
};

TEST_F(VoucherTest, PrintsTheLinesWithTheTurnoverOfEachSyntheticAccount)
{
    EXPECT_EQ(text("pole_pk"), "2025 / 03 / 02 / 000005");
    EXPECT_EQ(text("lab_obroty"), "Obroty WN: 1230.50, MA: 1230.50");
    screenshot("pk_drk");
    click("Drukuj PK");
    print_to_pdf("drk_pk");

    const Printout printout(artifact_path("drk_pk.pdf"));
    EXPECT_THAT(printout.amounts("202  "), ElementsAre(0_zl, 1230.50_zl));
    EXPECT_THAT(printout.amounts("Razem"), ElementsAre(1230.50_zl, 1230.50_zl));
    for (const char* part : {"FZ / F-1", "Żwir", "Anna Nowak", "2025 / 03 / 02 / 000005"})
        EXPECT_THAT(printout.text(), testing::HasSubstr(part));
    expect_window("main_qal");
}

TEST_F(VoucherTest, CopiesTheLinesToTheClipboardAndToFiles)
{
    click("do bufora");
    ASSERT_EQ(context().buf.size(), 4u);
    EXPECT_EQ(context().buf[1].dokument, long_number);
    // The line was added with rekord 9; its copy in the buffer starts from 0.
    EXPECT_EQ(context().buf[1].rekord, 0);

    click("bt_zapisz");
    expect_message("Plik: 2025_03_02_000005 został wygenerowany...");
    // The posting file's name shortens 2025 and 03 to 2503, while the spreadsheet's name keeps the
    // year whole.
    const DbfTable posting_file = read_dbf(drive_c("2503_02_000005.QAL"));
    EXPECT_EQ(posting_file.fields.size(), 48u);
    EXPECT_EQ(posting_file.as<Zapis>().at(1).opis, "Żwir");
    // Five rows are a heading and the four lines, so row 2, counted from 0, is the second line,
    // with its 1200.50 in column 8.
    EXPECT_EQ(run_python("import sys, xlrd; s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0);"
                         "print(s.nrows, s.ncols, s.cell_value(2, 8))",
                         {drive_c("2025_03_02_000005.xls")})
                  .trimmed(),
              "5 16 1200.5");
}

TEST_F(VoucherTest, NumbersTheLinesAnew)
{
    click("Przenumeruj zapisy w ramach dokumentu");
    expect_message("Gotowe...");
    right_click_row(journal, 4);
    EXPECT_THAT(grid_column({}, "Zapis"), ElementsAre("1", "2", "3", "4"));
}

} // namespace
} // namespace qal
