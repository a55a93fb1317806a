/*
 * Checks how a stock count sheet becomes a posting file. The sheet's name is taken apart first by
 * stock_count_name, since the date, letter and kind in it decide the document, the accounts and
 * the name of the result. stock_count_posting then turns the rows into pairs of lines, with the
 * last account part looked up in a MarkingsMap. read_stock_count does both for a file in a folder.
 */
#include "source_samples.h"

#include "exchange/sources/stock_count.h"
#include "support/values.h"

namespace qal {
namespace {

using testing::ElementsAre;

std::vector<std::string> lines_of(const SourcePostingFile& file)
{
    std::vector<std::string> lines;
    for (const SourceLine& line : file.lines)
        lines.push_back(QString("%1 %2 %3 %4 %5 %6 %7")
                            .arg(line.symbol, line.dokument, line.z_dnia.text(), line.konto.text(), line.strona.text(),
                                 line.kwota.text(), line.opis)
                            .toStdString());
    return lines;
}

TEST(StockCount, MovesEachMarkingsValueBetween735AndItsStockAccountByTheMap)
{
    MarkingsMap map;
    // Slots with the same index in iw_n and iw_k belong together. The number is padded to six
    // digits, so 7 becomes 000007.
    map.iw_n[0] = "M1";
    map.iw_k[0] = 7;
    map.iw_n[1] = "M2";
    map.iw_k[1] = 123456;
    // M1 stands here a second time with another number, to show that 9 does not replace 7.
    map.iw_n[2] = "M1";
    map.iw_k[2] = 9;
    const auto file = read_stock_count(source_sample(""), "rem_20250314_w_02.xls", map);
    ASSERT_TRUE(file) << file.refusal().text().toStdString();
    // The month has no leading zero in the file name, while the document pads it to two places:
    // "REM. 3" but "REM.11".
    EXPECT_EQ(file->name, "rem_3_W02.QAL");
    // The title and the total row have the index 0; the first slot of a marking wins; an unmapped one gives 000000.
    EXPECT_THAT(lines_of(*file), ElementsAre("PK REM. 3 2025.03.14 735-1000-000007 WN -110.00 REM.M1",
                                             "PK REM. 3 2025.03.14 311-1000-000007 WN 110.00 REM.M1",
                                             "PK REM. 3 2025.03.14 735-1000-123456 WN -20.25 REM.M2",
                                             "PK REM. 3 2025.03.14 311-1000-123456 WN 20.25 REM.M2",
                                             "PK REM. 3 2025.03.14 735-1000-000000 WN -5.00 REM.XX",
                                             "PK REM. 3 2025.03.14 311-1000-000000 WN 5.00 REM.XX"));
}

TEST(StockCount, TakesDateLetterAndKindFromTheNameAndTheAccountsFromThem)
{
    struct Case {
        const char* name;
        const char* file;
        const char* document;
        const char* first;
        const char* second;
    };
    // The first cell is an index other than 0, so the row counts; the third holds the marking and
    // the last the value.
    const std::vector<SheetRow> rows{{{"1", 1}, {}, {"A"}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"2", 2.00005}}};
    // Kind 02 pairs 735 with 311 and kind 01 pairs it with 332. The letter W, in either case,
    // gives other middle parts than the rest. They are not always equal within a pair: W with 01
    // gives 735-2000 but 332-1000.
    for (const Case& sheet : {
             Case{"rem_20240531_w_02.xls", "rem_5_W02.QAL", "REM. 5", "735-1000-000000", "311-1000-000000"},
             Case{"REM_20241130_a_02.xls", "rem_11_A02.QAL", "REM.11", "735-1001-000000", "311-1001-000000"},
             Case{"rem_20241130_W_01.xls", "rem_11_W01.QAL", "REM.11", "735-2000-000000", "332-1000-000000"},
             Case{"rem_20241130_x_01.xls", "rem_11_X01.QAL", "REM.11", "735-2001-000000", "332-2001-000000"},
         }) {
        const auto name = stock_count_name(sheet.name);
        ASSERT_TRUE(name) << sheet.name;
        const SourcePostingFile file = stock_count_posting(*name, rows, {});
        EXPECT_EQ(file.name, sheet.file);
        ASSERT_EQ(file.lines.size(), 2u);
        EXPECT_EQ(file.lines[0].dokument, sheet.document);
        EXPECT_EQ(file.lines[0].konto, Account(sheet.first)) << sheet.name;
        EXPECT_EQ(file.lines[1].konto, Account(sheet.second)) << sheet.name;
        // The value 2.00005 is rounded to whole grosze.
        EXPECT_EQ(file.lines[1].kwota, 2_zl);
    }
    EXPECT_EQ(stock_count_name("rem_20240531_w_02.xls")->date, "2024.05.31"_date);
    // Eight digits are not enough: month 13 makes no date, so the name is refused.
    EXPECT_FALSE(stock_count_name("rem_20241331_w_02.xls"));
    EXPECT_FALSE(read_stock_count(source_sample(""), "rem_2024xx31_w_02.xls", {}));
}

} // namespace
} // namespace qal
