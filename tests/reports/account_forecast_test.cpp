/*
 * Checks how an account's past years are read, turned into a three-year forecast and stored.
 * Reading goes through pole_init over real books laid out in year folders under one root. The
 * arithmetic of licz_mies is tried on pages that with_values builds in memory, and save_forecast
 * and get_pro make the round trip through the PROGNOZA table of the open book. The five past pages
 * stand for 2021 to 2025 and the three future pages for 2026 to 2028, so the index of a page fixes
 * its year throughout.
 */
#include "reports/account_forecast.h"

#include "platform/files/files.h"
#include "shell/tables/chart.h"
#include "support/book_test.h"

#include "reports/report_book.h"

namespace qal {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

/// The year of 2025 with March active, beside the books that each case lays out.
class AccountForecastTest : public BookTest {
protected:
    WorkingRoot working_root() const { return {.p_main = root.path(), .sys_dir = root.filePath("2025")}; }

    // The chart gets cash and capital alone, enough for balanced entries. Sales is therefore
    // missing from these years, which the end of the reading test relies on.
    Book earlier_book(int year, Month active)
    {
        Book earlier = new_book(root.filePath(QString::number(year)), active);
        earlier.insert(KONTA, {.konto = Account(cash), .opis = "Kasa"});
        earlier.insert(KONTA, {.konto = Account(capital), .opis = "Kapitał"});
        return earlier;
    }

    /// One value a year, oldest first, in the debit turnover of `month` of the years that have a book.
    static AccountForecast with_values(const std::vector<std::pair<int, double>>& values, int month = 3)
    {
        AccountForecast forecast{.account = Account(cash), .year = 2025};
        for (int k = 0; k < 5; ++k) {
            // The index is the year less 2021, so 2025 lands on page 4. A page that `values` does
            // not name keeps has_book false and must take no part in a forecast, which is not the
            // same as taking part with a 0.
            forecast.past[size_t(k)].year = 2021 + k;
            forecast.past[size_t(k)].has_book = false;
        }
        for (int i = 0; i < 3; ++i)
            forecast.future[size_t(i)].year = 2026 + i;
        for (const auto& [year, value] : values) {
            // Only 2021 to 2025 fit the five pages; a case has to keep to these years.
            ForecastPage& page = forecast.past[size_t(year - 2021)];
            page.has_book = true;
            page.at(month, debit_turnover) = value;
        }
        return forecast;
    }

    static std::vector<double> forecasts(const AccountForecast& forecast, int month = 3, int series = debit_turnover)
    {
        return {forecast.future[0].at(month, series), forecast.future[1].at(month, series),
                forecast.future[2].at(month, series)};
    }
};

TEST_F(AccountForecastTest, ReadsEachYearAgainstItsOwnActiveMonthAndLeavesOutTheBooksItCannotRead)
{
    fill_report_book(book);
    // 2024 never closed its December, and 2023 stopped at November with December as its next month.
    Book last_year = earlier_book(2024, {2024, 1});
    post(last_year, "2024.01.05"_date, "KP", 1, {{cash, "WN", 10_zl}, {capital, "MA", 10_zl}});
    close_active_month(last_year);
    // Jumping to December leaves February to November without entries, so the 10 of January and
    // the 80 of December make up the 90 expected below.
    last_year.set_active_month({2024, 12});
    post(last_year, "2024.12.05"_date, "KP", 1, {{cash, "WN", 80_zl}, {capital, "MA", 80_zl}});
    Book two_years_ago = earlier_book(2023, {2023, 11});
    post(two_years_ago, "2023.11.05"_date, "KP", 1, {{cash, "WN", 30_zl}, {capital, "MA", 30_zl}});
    post(two_years_ago, "2023.12.05"_date, "KW", 1, {{capital, "WN", 5_zl}, {cash, "MA", 5_zl}});
    // 2021 has a folder whose file is no book, while 2022 has no folder at all. Both pages end
    // without a book, but only 2021 is reported in left_out.
    make_folder(root.filePath("2021"));
    replace_file(root.filePath("2021/QAL.DBC"), "to nie jest księga");

    const PastYears past = pole_init(working_root(), book, Account(cash), 2025);

    EXPECT_THAT(std::vector<bool>({past.pages[0].has_book, past.pages[1].has_book, past.pages[2].has_book,
                                   past.pages[3].has_book, past.pages[4].has_book}),
                ElementsAre(false, false, true, true, true));
    ASSERT_EQ(past.left_out.size(), 1u);
    EXPECT_THAT(past.left_out[0].text.toStdString(), testing::HasSubstr("2021"));

    const ForecastPage& now = past.pages[4];
    EXPECT_EQ(now.year, 2025);
    // January and February closed, March active, April next, May on nothing yet.
    EXPECT_THAT((MonthValues{0, 0, 1000, 0}), Pointwise(DoubleNear(1e-9), now.months[0]));
    // The values are debit turnover, credit turnover, debit balance and credit balance. The
    // balance runs on from month to month: 1000 + 230 = 1230, then 1230 + 40 - 100 = 1170, then
    // 1170 + 7 = 1177.
    EXPECT_THAT((MonthValues{230, 0, 1230, 0}), Pointwise(DoubleNear(1e-9), now.months[1]));
    EXPECT_THAT((MonthValues{40, 100, 1170, 0}), Pointwise(DoubleNear(1e-9), now.months[2]));
    EXPECT_THAT((MonthValues{7, 0, 1177, 0}), Pointwise(DoubleNear(1e-9), now.months[3]));
    // Past the next month nothing is carried forward: the balance reads 0, not April's 1177.
    EXPECT_THAT((MonthValues{0, 0, 0, 0}), Pointwise(DoubleNear(1e-9), now.months[4]));

    EXPECT_DOUBLE_EQ(past.pages[3].at(12, debit_turnover), 80);
    EXPECT_DOUBLE_EQ(past.pages[3].at(12, debit_balance), 90);
    EXPECT_DOUBLE_EQ(past.pages[3].at(1, debit_balance), 10);
    EXPECT_DOUBLE_EQ(past.pages[2].at(11, debit_turnover), 30);
    EXPECT_DOUBLE_EQ(past.pages[2].at(12, credit_turnover), 5);
    EXPECT_DOUBLE_EQ(past.pages[2].at(12, debit_balance), 25);

    // An account missing from a year's chart reads 0 there.
    // The status line names the chart, then the closed months, of each book that is read.
    std::vector<QString> statuses;
    const PastYears sales_past = pole_init(working_root(), book, Account(sales), 2025,
                                           [&statuses](const QString& text) { statuses.push_back(text); });
    const QString chart = "Inicjowanie systemu QAL - KONTA, czekaj...";
    const QString closed = "Inicjowanie systemu QAL - CALY_ROK, czekaj...";
    // Three books can be read, hence three pairs of texts; the years 2021 and 2022 add none.
    EXPECT_THAT(statuses, ElementsAre(chart, closed, chart, closed, chart, closed));
    // The book counts even though the account is not in its chart, so 2024 enters a forecast of
    // sales with 0.
    EXPECT_TRUE(sales_past.pages[3].has_book);
    EXPECT_DOUBLE_EQ(sales_past.pages[3].at(12, credit_turnover), 0);
    EXPECT_DOUBLE_EQ(sales_past.pages[4].at(1, credit_turnover), 1230);
}

TEST_F(AccountForecastTest, ForecastsByEitherMethodOverTheYearsThatHaveABook)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> values;
        bool weighted;
        // Rounding goes by the size of the result. The line through 10, 10, 11 gives 11.3333, kept
        // as 11.33; through 1000, 1000, 1001 it gives 1001.33, 1001.83 and 1002.33, kept as 1001,
        // 1002 and 1002; 0.113333 is left alone, which is why the comparison needs a tolerance.
        std::vector<double> expected;
    };
    // The line is fitted on the true years: 100, 200, 300 in 2023 to 2025 rise by 100 a year and
    // give 400 for 2026, but in 2021, 2023 and 2025 they rise by 50 and give 350. Weights go by
    // position instead, so both sets give (100 + 2 * 200 + 3 * 300) / 6 = 233.33. Two years take
    // the plain mean by either method: 200, where weights 1 and 2 would give 233.
    const Case cases[] = {
        {"three years along a line", {{2023, 100}, {2024, 200}, {2025, 300}}, false, {400, 500, 600}},
        {"three weighted years", {{2023, 100}, {2024, 200}, {2025, 300}}, true, {233, 233, 233}},
        {"years with gaps on their true years", {{2021, 100}, {2023, 200}, {2025, 300}}, false, {350, 400, 450}},
        {"years with gaps weighted 1, 2, 3", {{2021, 100}, {2023, 200}, {2025, 300}}, true, {233, 233, 233}},
        {"two years by their mean", {{2024, 100}, {2025, 300}}, false, {200, 200, 200}},
        {"two years weighted by their mean", {{2024, 100}, {2025, 300}}, true, {200, 200, 200}},
        {"middling results to the grosz", {{2023, 10}, {2024, 10}, {2025, 11}}, false, {11.33, 11.83, 12.33}},
        {"large results to whole units", {{2023, 1000}, {2024, 1000}, {2025, 1001}}, false, {1001, 1002, 1002}},
        {"small results unrounded",
         {{2023, 0.10}, {2024, 0.10}, {2025, 0.11}},
         false,
         {0.1133333, 0.1183333, 0.1233333}},
        {"a half of a whole unit away from zero", {{2024, 150}, {2025, 151}}, false, {151, 151, 151}},
        {"no book at all", {}, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        AccountForecast forecast = with_values(c.values);
        // New for each case, so that a line fitted by one case cannot serve the next.
        ForecastLines lines;
        licz_mies(forecast, 3, {.weighted = c.weighted}, lines);
        EXPECT_THAT(forecasts(forecast), Pointwise(DoubleNear(1e-6), c.expected)) << c.what;
        EXPECT_DOUBLE_EQ(forecast.future[0].at(4, debit_turnover), 0) << c.what << ": another month";
    }
}

TEST_F(AccountForecastTest, KeepsTheFittedLinesAndAppliesThemByHand)
{
    AccountForecast forecast = with_values({{2023, 100}, {2024, 200}, {2025, 300}});
    // The credit balance of the three years is now 0, 0, 7, a slope of 3.5. The fit further down
    // has to find it beside the slope of 100 for the debit turnover, one line for each series.
    forecast.past[4].at(3, credit_balance) = 7;
    ForecastLines lines;
    // Slope first, then the value at year 0: 10 * 2026 - 20000 = 260. The years themselves would
    // give 400, so the result shows which line was used.
    lines.reg_lines[debit_turnover] = {10, -20000};
    licz_mies(forecast, 3, {.manual = true}, lines);
    EXPECT_THAT(forecasts(forecast), Pointwise(DoubleNear(1e-9), std::vector<double>{260, 270, 280}));
    EXPECT_EQ(lines.reg_lines[debit_turnover], (std::pair<double, double>(10, -20000)));

    // Weighted, the lines play no part, by hand or not.
    licz_mies(forecast, 3, {.weighted = true, .manual = true}, lines);
    EXPECT_THAT(forecasts(forecast), Pointwise(DoubleNear(1e-9), std::vector<double>{233, 233, 233}));

    // Without `manual` the fit replaces the line entered by hand. The mean of 200 falls on 2024,
    // so the second number is 200 - 100 * 2024 = -202200.
    licz_mies(forecast, 3, {}, lines);
    EXPECT_NEAR(lines.reg_lines[debit_turnover].first, 100, 1e-9);
    EXPECT_NEAR(lines.reg_lines[debit_turnover].second, -202200, 1e-6);
    EXPECT_NEAR(lines.reg_lines[credit_balance].first, 3.5, 1e-9);

    // Two books fit no line: the lines stay as they were, and the mean serves even by hand.
    AccountForecast two = with_values({{2024, 100}, {2025, 300}});
    const ForecastLines before = lines;
    licz_mies(two, 3, {}, lines);
    // The kept line would give 100 * 2026 - 202200 = 400 here; the expected 200 can come only from
    // the mean.
    licz_mies(two, 3, {.manual = true}, lines);
    EXPECT_EQ(lines.reg_lines, before.reg_lines);
    EXPECT_THAT(forecasts(two), Pointwise(DoubleNear(1e-9), std::vector<double>{200, 200, 200}));
}

TEST_F(AccountForecastTest, SavesTheThreeYearsInPlaceAndReadsThemBackFromJanuary)
{
    EXPECT_FALSE(get_pro(book, Account(cash), 2025));
    AccountForecast forecast = with_values({});
    forecast.future[0].at(1, debit_turnover) = 100;
    forecast.future[0].at(2, debit_turnover) = 150;
    // Amounts are stored to the grosz, so this becomes 200.00. The rok_wn of a row holds the
    // turnover of the months before it: 0 for January, 100 for February, 250 for March and 450 for
    // April.
    forecast.future[0].at(3, debit_turnover) = 200.004;
    forecast.future[0].at(2, credit_balance) = 0.11333;
    forecast.future[2].at(12, credit_turnover) = 40;
    save_forecast(book, forecast);
    // Another copy's quantities stay as they are when the row is saved again.
    auto march = book.rows(prognoza).key(2026, 3, Account(cash)).first();
    march->rok_i_wn = 5_zl;
    book.update(PROGNOZA, *march, &CalyRok::rok_i_wn);
    save_forecast(book, forecast);

    // Three years of twelve months: the second save found the rows of the first and added none.
    EXPECT_EQ(book.rows(PROGNOZA).count(), 36);
    const auto year = book.rows(prognoza).key(2026).all();
    EXPECT_THAT(column(year, &CalyRok::rok_wn).mid(0, 4), ElementsAre("0.00", "100.00", "250.00", "450.00"));
    EXPECT_THAT(column(year, &CalyRok::miesiac_wn).mid(0, 4), ElementsAre("100.00", "150.00", "200.00", "0.00"));
    EXPECT_EQ(year[1].saldo_ma, 0.11_zl);
    EXPECT_EQ(year[2].rok_i_wn, 5_zl);
    EXPECT_EQ(book.rows(prognoza).key(2028, 12, Account(cash)).first()->miesiac_ma, 40_zl);

    const auto stored = get_pro(book, Account(cash), 2025);
    ASSERT_TRUE(stored);
    EXPECT_DOUBLE_EQ((*stored)[0].at(2, debit_turnover), 150);
    EXPECT_DOUBLE_EQ((*stored)[2].at(12, credit_turnover), 40);

    // Only January of the next year tells that the account's forecast is stored; a missing month reads 0.
    book.remove(book.rows(prognoza).key(2026, 1, Account(cash)));
    EXPECT_FALSE(get_pro(book, Account(cash), 2025));
    // This row shares year and month with the one for cash but has no debit turnover, so the 1
    // read below comes from the cash row.
    book.insert(PROGNOZA, {.rok = 2026, .miesiac = 1, .konto = Account(capital), .miesiac_ma = 9_zl});
    book.remove(book.rows(prognoza).key(2026, 2, Account(cash)));
    book.insert(PROGNOZA, {.rok = 2026, .miesiac = 1, .konto = Account(cash), .miesiac_wn = 1_zl});
    const auto partly = get_pro(book, Account(cash), 2025);
    ASSERT_TRUE(partly);
    EXPECT_DOUBLE_EQ((*partly)[0].at(1, debit_turnover), 1);
    EXPECT_DOUBLE_EQ((*partly)[0].at(2, debit_turnover), 0);
}

} // namespace
} // namespace qal
