#include "ledger/formula.h"

#include "ledger/expression.h"
#include "ledger/rebuild.h"
#include "platform/files/files.h"
#include "shell/tables/reports.h"
#include "support/ledger_test.h"

namespace qal {
namespace {

TEST(Expression, FollowsThePrecedenceOfItsOperators)
{
    const std::pair<QString, double> cases[] = {
        {"2+3*4", 14},
        {"10-4-3", 3},
        {"2**3**2", 64},
        {"-2**2", 4},
        {"2*-(.5+1.)", -3},
        {"(3>2)*7", 7},
        {"0.1+0.2=0.3", 1},
        {"1<>1", 0},
        {"2<=2", 1},
        {"1==2", 0},
        {"NOT 1>2 and .T.", 1},
        {"1 OR 1 AND .F.", 1},
        {"1.AND.0", 0},
        {"max(1,abs(-9),3)", 9},
        {"ROUND(1.005,2)", 1.01},
        {"MOD(7,4)+INT(-1.9)", 2},
        {"IIF(0<>0,1/0,5)", 5},
    };
    for (const auto& [text, value] : cases) {
        const auto computed = compute_expression(text);
        ASSERT_TRUE(computed) << qPrintable(text) << computed.refusal();
        EXPECT_DOUBLE_EQ(*computed, value) << qPrintable(text);
    }
}

TEST(Expression, RoundsHalvesAwayFromZeroAndLeavesWhatIsBelowAHalfBelowAtAnySize)
{
    const std::pair<QString, double> cases[] = {
        {"ROUND(1.005,2)", 1.01},
        {"ROUND(2.675,2)", 2.68},
        {"ROUND(12.5*0.23,2)", 2.88},
        {"ROUND(-1.005,2)", -1.01},
        {"ROUND(1000000000.004999,2)", 1000000000.00},
        {"ROUND(1000000000.005,2)", 1000000000.01},
        {"ROUND(-1000000000.005,2)", -1000000000.01},
        {"ROUND(5000000000000.00,2)", 5000000000000.00},
        {"ROUND(1000000000000.004,2)", 1000000000000.00},
        {"ROUND(1000000000000.005,2)", 1000000000000.01},
        {"ROUND(100000000000000.00,2)", 100000000000000.00},
        {"ROUND(100000000000000.4,0)", 100000000000000},
        {"ROUND(100000000000000.5,0)", 100000000000001},
        {"ROUND(1234.5,-2)", 1200},
    };
    for (const auto& [text, value] : cases) {
        const auto computed = compute_expression(text);
        ASSERT_TRUE(computed) << qPrintable(text) << computed.refusal();
        EXPECT_EQ(*computed, value) << qPrintable(text);
    }
}

TEST(Expression, FailsOnAnythingElse)
{
    for (const QString text : {"1/0", "(1/0>0)*2", "1/(1/0)", "MAX(1,1/0)", "SQRT(-1)", "9**999", ")1(", "1*/2", "1 2",
                               "1,5", "1.2.3", "1e3", "?", "zp01", "QUIT()", "ABS(1,2)", "1+"})
        EXPECT_FALSE(compute_expression(text)) << qPrintable(text);
    EXPECT_FALSE(compute_expression(QString(100'000, u'(')));
}

TEST(Formula, FormalCheckAdmitsOnlyWellFormedReferencesToEarlierRows)
{
    for (const char* formula :
         {"", " @004@+@P99@*(@W01@-@O01@) ", R"(@2??!SZ!MA@)", R"(@201-00?1-??????!BO!WN@)", ")x,y("})
        EXPECT_TRUE(test_form(formula, 5)) << formula;
    for (const char* formula : {"@005@", "@000@", "@P00@", "@X01@", "@001", "(1", "2#2", "ł", "@201!sa!WN@",
                                "@201!SA!wn@", "@201-001!SA!WN@", "@201-0001-000001-1!SA!WN@", "@201-0001@"})
        EXPECT_FALSE(test_form(formula, 5)) << formula;
}

TEST(Formula, RenumberingChangesOnlyRealRowReferences)
{
    EXPECT_EQ(cnv_la("@001@+5*@003@+@P03@", 2, RowChange::inserted), "@001@+5*@004@+@P03@");
    EXPECT_EQ(cnv_la("@001@100@002@+@201!SA!WN@", 1, RowChange::removed), "@000@100@001@+@201!SA!WN@");
    EXPECT_EQ(cnv_la("@999@", 1, RowChange::inserted), "@000@");
}

using FormulaOnABook = LedgerTest;

TEST_F(FormulaOnABook, PutsInAccountsRowsParametersAndResults)
{
    write_document(book, {2025, 1, 1, 1},
                   {{"401-0001", "WN", 10_zl}, {"402-0001-000001", "WN", 5_zl}, {"130", "MA", 15_zl}});
    write_document(book, {2025, 3, 1, 1}, {{"401-0002", "WN", 200_zl}, {"130", "MA", 200_zl}});
    ASSERT_FALSE(rebuild_ledger(book, year));
    book.insert(WYNIKI, {2024, 3, "W01", Decimal<5>::whole(8)});
    book.insert(WYNIKI, {0, 0, "W99", Decimal<5>::whole(-3)});
    Calculation calculation{
        .rows = {{271828, 5}}, .parameters = {{}, {23, 0}}, .results = results_in(book), .trace_folder = root.path()};

    const std::tuple<const char*, Month, double> cases[] = {
        {"@401!OR!WN@", {2025, 3}, 210},
        {R"(@4??!OR!WN@)", {2025, 3}, 215},
        {R"(@???-???1!OP!WN@)", {2025, 3}, 15},
        {R"(@40?-????-??????!SA!WN@)", {2025, 3}, 5},
        {"@999!SA!WN@+@007@+@W01@+@P50@", {2025, 3}, 0},
        {"@001@+@P02@+@O01@", {2025, 3}, 33.7183},
        {"@130!SZ!WN@", {2025, 1}, -15},
        {"", {}, 0},
        {"@130!OM!MA@-@W99@", {}, 18},
    };
    for (const auto& [formula, month, value] : cases)
        EXPECT_DOUBLE_EQ(*oblicz(book, calculation, formula, month), value) << formula;
    EXPECT_EQ(read_file(root.filePath("test.txt")),
              "@130!OM!MA@-@W99@\r\n(15.0000)-(-3.0000)\r\n" + QByteArray(28, '-') + "\r\n");
    EXPECT_FALSE(oblicz(book, calculation, "@001", {2025, 3}));
}

} // namespace
} // namespace qal
