/*
 * Builds, extends and stores one account's forecast. `pole_init` gathers five past pages from the
 * year books, `licz_mies` extends one month of them into three future pages, and `save_forecast`
 * writes those pages as rows that `get_pro` reads back. The past pages must be filled first,
 * because `licz_mies` learns from each page whose `has_book` is set. Values travel as doubles and
 * are rounded to `Amount` only on saving.
 */
#include "reports/account_forecast.h"

#include "ledger/periods.h"
#include "platform/values/decimal.h"
#include "reports/forecast_series.h"
#include "shell/year_books.h"

namespace qal {

namespace {

// The order must stay that of `ForecastSeriesKind`, because a series number is used directly as
// the index here: turnovers before balances, debit before credit.
MonthValues month_values(const PeriodFigures& figures)
{
    return {figures.zom.wn.to_double(), figures.zom.ma.to_double(), figures.zsa.wn.to_double(),
            figures.zsa.ma.to_double()};
}

/// A year's twelve months of an account as that year's book has them: an account missing from its chart reads 0.
std::array<MonthValues, 12> months_of(const Book& book, const Account& account, int year,
                                      const std::function<void(const QString&)>& status)
{
    std::array<MonthValues, 12> months{};
    Transaction reading = book.read();
    if (status)
        status("Inicjowanie systemu QAL - KONTA, czekaj...");
    const auto row = book.rows(konta).key(account).first();
    if (status)
        status("Inicjowanie systemu QAL - CALY_ROK, czekaj...");
    if (!row)
        return months;
    for (int month = 1; month <= 12; ++month) {
        const Period period = other_year_period(book, {year, month});
        // A month for which the book has no source keeps the zeros that `months` started with.
        if (period.source != PeriodSource::none)
            months[size_t(month - 1)] = month_values(period_figures(book, period, *row));
    }
    return months;
}

// A forecast such as 33.33333 has more decimals than an `Amount` holds, so it is rounded to those
// places first.
Amount amount_of(double value)
{
    return Amount(round_double(value, Amount::places));
}

} // namespace

PastYears pole_init(const WorkingRoot& root, const Book& open_book, const Account& account, int year,
                    const std::function<void(const QString&)>& status)
{
    PastYears past;
    for (int k = 0; k < 5; ++k) {
        ForecastPage& page = past.pages[size_t(k)];
        // For 2024 the pages run from 2020 to 2024, so the last one, k = 4, is the year of the
        // open book.
        page.year = year - 4 + k;
        const bool own = k == 4;
        page.has_book = own || has_year_book(root, page.year);
        if (!page.has_book)
            continue;
        if (own) {
            page.months = months_of(open_book, account, page.year, status);
            continue;
        }
        const auto read = read_year_book(root, open_book, page.year, [&](const Book& book) {
            page.months = months_of(book, account, page.year, status);
        });
        // A refused book turns its page into that of a year without one: values already taken are
        // dropped and `licz_mies` passes over it.
        if (!read) {
            page.has_book = false;
            page.months = {};
            past.left_out.push_back(read.refusal());
        }
    }
    return past;
}

std::optional<std::array<ForecastPage, 3>> get_pro(const Book& book, const Account& account, int year)
{
    Transaction reading = book.read();
    // January of the first forecast year stands for the whole set; any other month may lack its
    // row and then keeps its zeros.
    if (!book.rows(prognoza).key(year + 1, 1, account).exists())
        return std::nullopt;
    std::array<ForecastPage, 3> pages;
    for (int i = 0; i < 3; ++i) {
        pages[size_t(i)].year = year + 1 + i;
        for (int month = 1; month <= 12; ++month) {
            if (const auto row = book.rows(prognoza).key(year + 1 + i, month, account).first())
                pages[size_t(i)].months[size_t(month - 1)] = {row->miesiac_wn.to_double(), row->miesiac_ma.to_double(),
                                                              row->saldo_wn.to_double(), row->saldo_ma.to_double()};
        }
    }
    return pages;
}

void licz_mies(AccountForecast& forecast, int month, MonthForecast how, ForecastLines& lines)
{
    const ForecastMethod method = how.weighted ? ForecastMethod::weighted_mean : ForecastMethod::linear_regression;
    for (int series = 0; series < series_count; ++series) {
        ForecastSeries known;
        for (const ForecastPage& page : forecast.past) {
            if (!page.has_book)
                continue;
            // Values and years grow together, so a gap stays visible: books of 2020, 2022 and 2024
            // give three points with their true years.
            known.values.push_back(page.at(month, series));
            known.years.push_back(page.year);
        }
        auto& line = lines.reg_lines[size_t(series)];
        // A line is fitted only where the regression is asked for and has at least three points to go by.
        const bool fitted = !how.weighted && known.values.size() >= 3;
        // `line` refers into `lines`, so a fresh fit is left there for the caller, while a manual
        // forecast uses the line already there.
        if (fitted && !how.manual)
            line = licz_regr(known);
        if (fitted)
            known.line = line;
        for (int step = 1; step <= 3; ++step)
            forecast.future[size_t(step - 1)].at(month, series) =
                known.values.empty() ? 0 : licz_progn(method, known, forecast.year + step, step).value;
    }
}

// The year of each future page must already be set, since `licz_mies` fills only the values and
// the year is part of the row's key.
void save_forecast(Book& book, const AccountForecast& forecast)
{
    Transaction transaction = book.write();
    for (const ForecastPage& page : forecast.future) {
        Sides before;
        for (int month = 1; month <= 12; ++month) {
            const Sides turnover{amount_of(page.at(month, debit_turnover)), amount_of(page.at(month, credit_turnover))};
            const Sides balance{amount_of(page.at(month, debit_balance)), amount_of(page.at(month, credit_balance))};
            auto row = book.rows(prognoza).key(page.year, month, forecast.account).first();
            CalyRok stored = row.value_or(CalyRok{.rok = page.year, .miesiac = month, .konto = forecast.account});
            stored.rok_wn = before.wn;
            stored.rok_ma = before.ma;
            stored.miesiac_wn = turnover.wn;
            stored.miesiac_ma = turnover.ma;
            stored.saldo_wn = balance.wn;
            stored.saldo_ma = balance.ma;
            if (row)
                book.update(PROGNOZA, stored, &CalyRok::rok_wn, &CalyRok::rok_ma, &CalyRok::miesiac_wn,
                            &CalyRok::miesiac_ma, &CalyRok::saldo_wn, &CalyRok::saldo_ma);
            else
                book.insert(PROGNOZA, stored);
            // Added after the row is stored, so a month never counts its own turnover: with 100 in
            // January and 50 in February, `rok_wn` is 0, 100 and 150 for the first three months.
            // The sum is of rounded turnovers and so agrees with the stored ones.
            before += turnover;
        }
    }
    transaction.commit();
}

} // namespace qal
