#include "shell/fiscal_year.h"

#include <gtest/gtest.h>

namespace qal {
namespace {

TEST(FiscalYearTest, AMonthNumberIsTheMonthThatTheFiscalYearHasUnderIt)
{
    const FiscalYear from_july{{2025, 7}, {2026, 6}};
    const FiscalYear long_year{{2024, 1}, {2025, 3}};
    const std::tuple<FiscalYear, Month, int, std::optional<Month>> cases[] = {
        {FiscalYear::calendar(2025), {2025, 3}, 11, Month{2025, 11}},
        {from_july, {2025, 9}, 3, Month{2026, 3}},
        {from_july, {2026, 2}, 9, Month{2025, 9}},
        {long_year, {2025, 2}, 2, Month{2025, 2}},
        {long_year, {2025, 2}, 3, Month{2024, 3}},
        {long_year, {2024, 2}, 3, Month{2024, 3}},
        {{{2025, 3}, {2025, 12}}, {2025, 5}, 1, std::nullopt},
    };
    for (const auto& [year, active, number, month] : cases)
        EXPECT_EQ(month_of_year(year, active, number), month) << year.text().toStdString() << ' ' << number;
}

TEST(FiscalYearTest, AMonthTypedIsThatOfTheActiveMonthsYearWhereTheFiscalYearHasIt)
{
    const FiscalYear from_july{{2025, 7}, {2026, 6}};
    const FiscalYear long_year{{2024, 1}, {2025, 3}};
    const std::tuple<FiscalYear, Month, int, std::optional<Month>> cases[] = {
        {FiscalYear::calendar(2025), {2025, 3}, 11, Month{2025, 11}},
        {from_july, {2025, 9}, 3, Month{2026, 3}},
        {from_july, {2026, 2}, 9, Month{2025, 9}},
        {from_july, {2026, 2}, 5, Month{2026, 5}},
        {long_year, {2025, 2}, 3, Month{2025, 3}},
        {long_year, {2025, 2}, 5, Month{2024, 5}},
        {long_year, {2024, 2}, 3, Month{2024, 3}},
        {{{2025, 3}, {2025, 12}}, {2025, 5}, 1, std::nullopt},
    };
    for (const auto& [year, active, number, month] : cases)
        EXPECT_EQ(typed_month(year, active, number), month) << year.text().toStdString() << ' ' << number;
}

} // namespace
} // namespace qal
