/*
 * Posts movements into the running balances, closes months and checks what the accounts, the
 * closed months and the month file then hold. post() writes through Balances, figures() reads the
 * running figures of an account and in() reads those of one chosen month. kon_m() closes the
 * active month and makes the next one active. The book and the fiscal year come from the fixture
 * and are shared by these steps; some tests open a second Book on the same folder to act as
 * another running copy.
 */
#include "ledger/balances.h"

#include "ledger/accounts.h"
#include "ledger/month_close.h"
#include "ledger/periods.h"
#include "platform/files/settings.h"
#include "platform/values/error.h"
#include "shell/month_file.h"
#include "shell/tables/registers.h"
#include "support/ledger_test.h"

namespace qal {
namespace {

using testing::ElementsAre;

class RunningBalances : public LedgerTest {
protected:
    // Each call is a whole transaction of its own. Balances has to be built inside a writing
    // transaction, and save() must come before commit(), since it throws afterwards.
    void post(Month month, const Movement& line, bool opening_balance = false)
    {
        Transaction transaction = book.write();
        Balances balances(book, year);
        balances.post(line, month, opening_balance);
        balances.save();
        transaction.commit();
    }
    // def_salob() is asked again on each call, so the same call can be repeated after a close and
    // compared with the earlier result.
    PeriodFigures in(Month month, const char* konto, Measure measure = Measure::money)
    {
        return period_figures(book, def_salob(book, month, measure), find_account(book, fill_knt(konto)).value());
    }

    const Month march{2025, 3};
    const Month april{2025, 4};
};

// A leaf keeps its balance on one side: 100 WN against 150 MA leaves 50 MA. A parent adds up its
// leaves' sides without netting them again, hence 30 WN beside 50 MA. April's -60 MA turns the
// first leaf to 100 - 90 = 10 WN, so sal_new on the parents is 10 + 30 = 40 WN.
TEST_F(RunningBalances, NetsALeafButShowsBothSidesOnItsParents)
{
    post(march, {"201-0001-000001"_account, Side::wn, 100_zl});
    post(march, {"201-0001-000002"_account, Side::wn, 30_zl});
    post(march, {"201-0001-000001"_account, Side::ma, 150_zl});
    post(april, {"201-0001-000001"_account, Side::ma, -60_zl});

    EXPECT_EQ(figures("201-0001-000001").saldo, (Sides{0_zl, 50_zl}));
    for (const char* parent : {"201-0001", "201"}) {
        EXPECT_EQ(figures(parent), (RunningFigures{.miesiac = {130_zl, 150_zl},
                                                   .ms_new = {0_zl, -60_zl},
                                                   .saldo = {30_zl, 50_zl},
                                                   .sal_new = {40_zl, 0_zl}}));
        // Posting itself added the four rows, two leaves and their two parents; a parent added
        // this way shows "!!!" as its description.
        EXPECT_EQ(fun_op(book, fill_knt(parent)), "!!!");
    }
    EXPECT_EQ(book.rows(KONTA).count(), 4);
}

TEST_F(RunningBalances, CarriesAnOpeningBalanceIntoEveryMonthSinceJanuary)
{
    year = {{2025, 7}, {2026, 6}};
    book.set_active_month({2026, 1});
    // The two opening lines net to 500 - 200 = 300 WN although posted in different months, and
    // they leave the turnover at zero.
    post({2026, 1}, {"201-0001"_account, Side::wn, 500_zl}, true);
    post({2026, 2}, {"201-0001"_account, Side::ma, 200_zl}, true);

    const Sides opening{300_zl, 0_zl};
    EXPECT_EQ(figures("201"), (RunningFigures{.bilans = opening, .saldo = opening, .sal_new = opening}));
    // Accounts 201 and 201-0001 times the twelve months of 2025 make 24 rows. They begin in
    // January although the fiscal year begins in July, and end before the active month, January
    // 2026.
    EXPECT_EQ(book.rows(caly_rok).key(2025).where(&CalyRok::saldo_wn, 300_zl).count(), 24);
    EXPECT_EQ(book.rows(CALY_ROK).count(), 24);
}

TEST_F(RunningBalances, RoundsQuantitiesPerLineAndRollsThemOnParentsOfAnyKind)
{
    add_accounts({"330"});
    add_accounts({"330-0001"}, "M");
    add_accounts({"330-0002"}, "R");
    // Each line's 1.005 is rounded to 1.01 before it is added, so two lines give 2.02; rounding
    // their sum would give 2.01. The line on 330-0002, an account of kind R, adds no quantity to
    // the parent.
    for (const char* konto : {"330-0001", "330-0001", "330-0002"})
        post(march, {fill_knt(konto), Side::wn, 10_zl, 1.005_qty});

    ASSERT_TRUE(kon_m(book, year, march));

    const Sides quantity{2.02_zl, 0_zl};
    EXPECT_EQ(figures("330", Measure::parallel),
              (RunningFigures{.rok = quantity, .saldo = quantity, .sal_new = quantity}));
    EXPECT_EQ(in(march, "330", Measure::parallel).zom, quantity);
    EXPECT_EQ(figures("330-0002", Measure::parallel), RunningFigures());
}

TEST_F(RunningBalances, AMonthReadsTheSameBeforeAndAfterAClose)
{
    post(march, {"130"_account, Side::wn, 1000_zl}, true);
    post(march, {"130"_account, Side::ma, 300_zl});
    post(april, {"130"_account, Side::ma, 900_zl});
    book.insert(PROGNOZA, {.rok = 2025, .miesiac = 6, .konto = "130"_account, .miesiac_wn = 7_zl});
    const PeriodFigures of_march = in(march, "130");
    // April worked by hand: 300 MA before it and 900 MA in it make 1200 MA, which against the
    // opening 1000 WN leaves 200 MA. zsz gives that balance on both sides, with opposite signs.
    const PeriodFigures of_april{.zbo = {1000_zl, 0_zl},
                                 .zom = {0_zl, 900_zl},
                                 .zop = {0_zl, 300_zl},
                                 .zor = {0_zl, 1200_zl},
                                 .zsa = {0_zl, 200_zl},
                                 .zsz = {-200_zl, 200_zl}};
    EXPECT_EQ(in(april, "130"), of_april);

    Book other_copy(book.folder());
    ASSERT_TRUE(kon_m(other_copy, year, march));

    // The other copy did the closing, yet this one must see March as closed, so it cannot rely on
    // an active month remembered from before.
    EXPECT_EQ(def_salob(book, march).source, PeriodSource::closed);
    EXPECT_EQ(in(march, "130"), of_march);
    EXPECT_EQ(in(april, "130"), of_april);
    // June lies beyond the active month and the one after it, so its turnover comes from the
    // PROGNOZA row.
    EXPECT_EQ(in({2025, 6}, "130").zom.wn, 7_zl);
    EXPECT_EQ(in({2024, 6}, "130"), PeriodFigures{.zbo = of_april.zbo});
    EXPECT_EQ(load_settings<MonthFile>(book.folder()).month, april);
}

TEST_F(RunningBalances, AMonthThatAnotherCopyClosedIsNotClosedAgain)
{
    post(march, {"130"_account, Side::wn, 10_zl});
    Book other_copy(book.folder());
    ASSERT_TRUE(kon_m(other_copy, year, march));
    const auto chart = book.rows(KONTA).all();

    // The caller names the month it means to close. April is active by now, so the call returns
    // false and leaves the chart alone instead of closing one month too many.
    EXPECT_FALSE(kon_m(book, year, march));
    EXPECT_EQ(book.active_month(), april);
    EXPECT_EQ(book.rows(KONTA).all(), chart);
}

TEST_F(RunningBalances, AreNeverWorkedOutsideAWritingTransaction)
{
    const auto internal_error = testing::Throws<Error>(testing::Property(&Error::kind, ErrorKind::internal));
    EXPECT_THAT([&] { Balances(book, year); }, internal_error);
    EXPECT_THAT(
        [&] {
            const Transaction reading = book.read();
            Balances balances(book, year);
        },
        internal_error);
    // post() alone stores nothing: the commit goes through without the figures and the late save()
    // throws, so KONTA is still empty at the end.
    EXPECT_THAT(
        [&] {
            Transaction transaction = book.write();
            Balances balances(book, year);
            balances.post({"130"_account, Side::wn, 10_zl}, march, false);
            transaction.commit();
            balances.save();
        },
        internal_error);
    EXPECT_FALSE(book.rows(KONTA).exists());
}

TEST_F(RunningBalances, AFailedCloseMovesNeitherTheMonthNorTheFigures)
{
    post(march, {"130"_account, Side::wn, 10_zl});
    mend_month_file(book);
    // The close cannot do without this table, so kon_m() throws. The active month, the month file,
    // the balances and the closed rows must then all stay as they were.
    book.sql("DROP TABLE REJESTRY").run();

    EXPECT_ANY_THROW(kon_m(book, year, march));
    EXPECT_EQ(book.active_month(), march);
    EXPECT_EQ(load_settings<MonthFile>(book.folder()).month, march);
    EXPECT_EQ(figures("130").miesiac.wn, 10_zl);
    EXPECT_FALSE(book.rows(CALY_ROK).exists());
}

TEST_F(RunningBalances, ACloseNumbersThatMonthsRegisterEntriesByDate)
{
    book.insert(REJESTRY, {.rejestr = 1, .status = "Z"});
    // All three rows start at 9, so an untouched one can be told from a numbered one. The 5th of
    // March 2025 gets 1 and the 20th gets 2, though stored the other way round; the row of 2024
    // keeps its 9.
    for (const Date date : {"2025.03.20"_date, "2024.03.01"_date, "2025.03.05"_date})
        book.insert(R_ZAKUP, {.rejestr = 1, .data_wp = date, .licz_porz = 9, .miesiac = 3, .rok = date.year()});

    ASSERT_TRUE(kon_m(book, year, march));

    const auto numbered = [](int number) { return testing::Field(&Zakup::licz_porz, number); };
    EXPECT_THAT(book.rows(R_ZAKUP).all(), ElementsAre(numbered(2), numbered(9), numbered(1)));
}

TEST_F(RunningBalances, TheUserClosesNeitherTheCurrentNorTheLastMonth)
{
    // On its last day March is still the current month and is refused. December is refused even in
    // February, because it ends the fiscal year. A date before the month does not stop the close.
    EXPECT_THAT(refusal_text(check_month_close(march, year, "2025.03.31"_date)), HasText("zanim on sie"));
    EXPECT_THAT(refusal_text(check_month_close({2025, 12}, year, "2026.02.01"_date)), HasText("nowego roku"));
    EXPECT_TRUE(check_month_close(march, year, "2025.02.10"_date));

    EXPECT_FALSE(set_month_by_hand(book, year, 13));
    EXPECT_EQ(book.active_month(), march);
    EXPECT_TRUE(set_month_by_hand(book, year, 4));
    EXPECT_EQ(load_settings<MonthFile>(book.folder()).month, april);
}

/// A month typed by hand is the one of that number within the fiscal year, whichever calendar year holds it.
TEST_F(RunningBalances, AMonthSetByHandIsTheOneOfTheFiscalYear)
{
    const FiscalYear from_july{{2025, 7}, {2026, 6}};
    // The active month does not steer the choice: in the year from July, 3 means March 2026 even
    // from September 2025, and 9 leads back from February 2026 to September 2025.
    const std::tuple<FiscalYear, Month, int, Month> changes[] = {
        {from_july, {2025, 9}, 3, {2026, 3}},
        {from_july, {2026, 2}, 9, {2025, 9}},
        {year, march, 11, {2025, 11}},
    };
    for (const auto& [fiscal_year, active, typed, made_active] : changes) {
        book.set_active_month(active);
        EXPECT_TRUE(set_month_by_hand(book, fiscal_year, typed));
        EXPECT_EQ(book.active_month(), made_active) << typed;
        EXPECT_EQ(load_settings<MonthFile>(book.folder()).month, made_active) << typed;
    }

    // A year from March to December has no month 1, so the call is refused and May stays active.
    book.set_active_month({2025, 5});
    EXPECT_THAT(refusal_text(set_month_by_hand(book, {{2025, 3}, {2025, 12}}, 1)),
                HasText("2025-03 do: 2025-12 nie ma miesiąca 1"));
    EXPECT_EQ(book.active_month(), (Month{2025, 5}));
}

} // namespace
} // namespace qal
