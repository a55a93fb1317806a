#include "shell/fiscal_year.h"

#include <gtest/gtest.h>

namespace qal {
namespace {

/// A month number read in a fiscal year: by the balance transfer, which reads closed months, and as typed to move to a
/// month or to make it active.
TEST(FiscalYearTest, AMonthNumberIsTheMonthThatTheFiscalYearHasUnderIt)
{
    const FiscalYear from_july{{2025, 7}, {2026, 6}};
    const FiscalYear long_year{{2024, 1}, {2025, 3}};
    const FiscalYear short_year{{2025, 3}, {2025, 12}};
    const std::tuple<FiscalYear, Month, int, std::optional<Month>, std::optional<Month>> cases[] = {
        // year, active, number, of the year, typed
        {FiscalYear::calendar(2025), {2025, 3}, 11, Month{2025, 11}, Month{2025, 11}},
        {from_july, {2025, 9}, 3, Month{2026, 3}, Month{2026, 3}},
        {from_july, {2026, 2}, 9, Month{2025, 9}, Month{2025, 9}},
        {from_july, {2026, 2}, 5, Month{2026, 5}, Month{2026, 5}},
        {long_year, {2025, 2}, 2, Month{2025, 2}, Month{2025, 2}},
        {long_year, {2025, 2}, 3, Month{2024, 3}, Month{2025, 3}},
        {long_year, {2025, 2}, 5, Month{2024, 5}, Month{2024, 5}},
        {long_year, {2024, 2}, 3, Month{2024, 3}, Month{2024, 3}},
        {short_year, {2025, 5}, 1, std::nullopt, std::nullopt},
    };
    for (const auto& [year, active, number, of_year, typed] : cases) {
        EXPECT_EQ(month_of_year(year, active, number), of_year) << year.text().toStdString() << ' ' << number;
        EXPECT_EQ(typed_month(year, active, number), typed) << year.text().toStdString() << ' ' << number;
    }
}

} // namespace
} // namespace qal
