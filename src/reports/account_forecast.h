#pragma once

#include "platform/values/result.h"
#include "shell/account.h"
#include "shell/program_state.h"
#include "shell/working_root.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The forecast of one account's monthly turnovers and balances for the three years after the active month's year,
// learnt from the same month of that year and the four before it.

namespace qal {

class Book;

/// The four series of the forecast, in the order in which they are always forecast.
enum ForecastSeriesKind { debit_turnover, credit_turnover, debit_balance, credit_balance };
inline constexpr int series_count = 4;

/// A month's four values, by `ForecastSeriesKind`.
using MonthValues = std::array<double, series_count>;

/// One year's page: its twelve months. A past year without a book has no values and takes no part in forecasts.
struct ForecastPage {
    int year = 0;
    bool has_book = true;
    std::array<MonthValues, 12> months{};

    double& at(int month, int series) { return months[size_t(month - 1)][size_t(series)]; }
    double at(int month, int series) const { return months[size_t(month - 1)][size_t(series)]; }
};

/// What the forecast window shows: five past years, the active month's year last, and three forecast years.
struct AccountForecast {
    Account account;
    int year = 0; ///< the active month's year, whose page is the last past one
    std::array<ForecastPage, 5> past;
    std::array<ForecastPage, 3> future;
};

/// The past pages of an account, read from each year's book: the months that its book has closed from `CALY_ROK`,
/// its active and next month from its chart, later months as 0. The books that cannot be read are named in
/// `left_out`, and their pages are left out like those of years without a book. `status` hears which table of a book
/// is being read, for the status line.
struct PastYears {
    std::array<ForecastPage, 5> pages;
    std::vector<Refusal> left_out;
};
PastYears pole_init(const WorkingRoot& root, const Book& open_book, const Account& account, int year,
                    const std::function<void(const QString&)>& status = {});

/// The stored forecasts of the three years after `year`, or nothing when January of the next year is not stored for
/// the account. A stored month without a row reads 0.
std::optional<std::array<ForecastPage, 3>> get_pro(const Book& book, const Account& account, int year);

/// How a month is forecast.
struct MonthForecast {
    bool weighted = false; ///< "SW", the weighted mean, rather than "RL", the regression line
    bool manual = false;   ///< the regression applies the lines as they are rather than fitting them
};

/// Forecasts one month of the three forecast years from that month of the past pages that have a book, as typed.
/// A regression fitted to three or more values leaves its line in `lines`; a manual one applies them.
void licz_mies(AccountForecast& forecast, int month, MonthForecast how, ForecastLines& lines);

/// Stores the forecast pages as the account's rows of `PROGNOZA` for the three forecast years, each month's turnover
/// and balance with the year's turnover before it, in one transaction: an existing row is updated in place, so two
/// copies saving at once cannot leave two rows of one key.
void save_forecast(Book& book, const AccountForecast& forecast);

} // namespace qal
