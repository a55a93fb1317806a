/*
 * Checks the lines that empty a range of accounts and carry their balances to a target account.
 * The fixture builds a small chart, and lines() turns the prepared lines, or the refusal, into one
 * text to compare. The month typed decides the source: either the current balances kept in the
 * chart or the rows of a closed month in CALY_ROK. Which month counts as current depends on the
 * active month and the fiscal year.
 */
#include "posting/balance_transfer.h"
#include "support/book_test.h"

namespace qal {
namespace {

class BalanceTransferTest : public BookTest {
protected:
    BalanceTransferTest()
    {
        // Parents hold the sums of what lies beneath them: 105.00 is 100.00 of 201-0001 plus 5.00
        // of 201-0002. Counting parents as well as leaves would carry the same money twice.
        add("201-0000-000000", 105_zl, 30_zl);
        add("201-0001-000000", 100_zl, 30_zl);
        add("201-0001-000001", 100_zl, {});
        add("201-0001-000002", {}, 30_zl);
        add("201-0002-000000", 5_zl, {});
        add("202-0000-000000", {}, {});
    }

    void add(const char* account, Amount wn, Amount ma)
    {
        book.insert(KONTA, {.konto = Account(account), .sal_new_wn = wn, .sal_new_ma = ma});
    }

    // Writes each line as account, side and amount, with the quantity after a slash only when it
    // is not zero.
    QString lines(const char* range, const char* target, int month = 4)
    {
        const auto prepared = transfer_lines(book, year, {range, Account(target), month});
        if (!prepared)
            return prepared.refusal().text;
        QStringList texts;
        for (const Dokum& line : *prepared)
            texts << line.konto.text() + ' ' + line.strona + ' ' + line.kwota.text() +
                         (line.ilosc.is_zero() ? "" : '/' + line.ilosc.text());
        return texts.join("; ");
    }

    // Read by lines() at each call, so a test can change the fiscal year first.
    FiscalYear year = FiscalYear::calendar(2025);
};

TEST_F(BalanceTransferTest, ReversesEachLeafAndCarriesItToTheTarget)
{
    // A debit balance is closed by a credit: 100.00 WN becomes MA 100.00. The single target
    // receives totals per side, 100.00 + 5.00 = 105.00 on WN and 30.00 on MA.
    EXPECT_EQ(lines("201-0000", "202-0000-000000"),
              "201-0001-000001 MA 100.00; 201-0001-000002 WN 30.00; 201-0002-000000 MA 5.00; "
              "202-0000-000000 MA 30.00; 202-0000-000000 WN 105.00");
    // The question marks take the digits of each source account, so 000001 goes to
    // 209-0007-000001, and every leaf is followed by its own target line.
    EXPECT_EQ(lines("201-0001", "209-0007-??????"), "201-0001-000001 MA 100.00; 209-0007-000001 WN 100.00; "
                                                    "201-0001-000002 WN 30.00; 209-0007-000002 MA 30.00");
    EXPECT_EQ(lines("201-0002", "202-0000-000000"), "201-0002-000000 MA 5.00; 202-0000-000000 WN 5.00");
    // A range that matches no account and a target absent from the chart end in the same refusal.
    EXPECT_EQ(lines("201-0003", "202-0000-000000"), "Musisz dokładniej określić konta...");
    EXPECT_EQ(lines("201-0000", "209-0000-000000"), "Musisz dokładniej określić konta...");
}

TEST_F(BalanceTransferTest, TakesALeafWhoseParentTheChartLacks)
{
    add("201-0003-000001", 7_zl, {});
    add("201-0003-000002", 8_zl, {});
    EXPECT_THAT(lines("201-0000", "202-0000-000000"), HasText("201-0003-000001 MA 7.00; 201-0003-000002 MA 8.00"));
}

TEST_F(BalanceTransferTest, AnyOtherMonthTakesTheClosedBalancesWithTheirQuantities)
{
    book.insert(CALY_ROK,
                {.rok = 2025, .miesiac = 2, .konto = Account("201-0002-000000"), .saldo_wn = 9_zl, .sal_i_ma = 2_zl});
    // Amount and quantity have separate sides here, WN and MA, so each gets its own reversing line
    // and its own target line.
    EXPECT_EQ(lines("201-0000", "202-0000-000000", 2), "201-0002-000000 MA 9.00; 201-0002-000000 WN 0.00/2.000; "
                                                       "202-0000-000000 MA 0.00/2.000; 202-0000-000000 WN 9.00");
    for (const int month : {0, 1, 3, 99})
        EXPECT_EQ(lines("201-0000", "202-0000-000000", month), "");

    // December is the last month of this fiscal year, so no later month can stand for the current
    // balances and 12 itself does.
    book.set_active_month({2025, 12});
    EXPECT_THAT(lines("201-0002", "202-0000-000000", 12), HasText("MA 5.00"));
}

/// In a fiscal year from July to June, a month typed is the one of its own calendar year within the fiscal year.
TEST_F(BalanceTransferTest, TakesTheClosedMonthOfTheFiscalYearThatSpansTwoCalendarYears)
{
    year = {{2025, 7}, {2026, 6}};
    book.set_active_month({2026, 2});
    for (const auto& [month, amount] : {std::pair{Month{2025, 9}, 9_zl}, {Month{2026, 1}, 4_zl}})
        book.insert(
            CALY_ROK,
            {.rok = month.year, .miesiac = month.month, .konto = Account("201-0002-000000"), .saldo_wn = amount});
    EXPECT_EQ(lines("201-0002", "202-0000-000000", 9), "201-0002-000000 MA 9.00; 202-0000-000000 WN 9.00");
    EXPECT_EQ(lines("201-0002", "202-0000-000000", 1), "201-0002-000000 MA 4.00; 202-0000-000000 WN 4.00");
    // March follows the active February and therefore takes the current 5.00 from the chart.
    EXPECT_EQ(lines("201-0002", "202-0000-000000", 3), "201-0002-000000 MA 5.00; 202-0000-000000 WN 5.00");
}

/// The current balances stand for the month after the active one, a January after a December, and for the last month
/// of the fiscal year while that is active; the month after it is a closed one of the year's start.
TEST_F(BalanceTransferTest, TheCurrentBalancesStandForTheNextMonthOfTheFiscalYear)
{
    year = {{2025, 7}, {2026, 6}};
    book.insert(CALY_ROK, {.rok = 2025, .miesiac = 7, .konto = Account("201-0002-000000"), .saldo_wn = 9_zl});
    // Active month, expected current month, month typed, and the line that must appear. With June
    // active, 6 gives the current 5.00, while 7 means July 2025 and its closed 9.00.
    const std::tuple<Month, int, int, const char*> cases[] = {
        {{2025, 12}, 1, 1, "201-0002-000000 MA 5.00"},
        {{2026, 6}, 6, 6, "201-0002-000000 MA 5.00"},
        {{2026, 6}, 6, 7, "201-0002-000000 MA 9.00"},
    };
    for (const auto& [active, current, typed, first_line] : cases) {
        book.set_active_month(active);
        EXPECT_EQ(current_balances_month(book, year), current) << typed;
        EXPECT_THAT(lines("201-0002", "202-0000-000000", typed), HasText(first_line)) << typed;
    }
    year = FiscalYear::calendar(2025);
    book.set_active_month({2025, 12});
    EXPECT_EQ(current_balances_month(book, year), 12);
}

} // namespace
} // namespace qal
