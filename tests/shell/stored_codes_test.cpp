#include "shell/day_kind.h"
#include "shell/register_codes.h"
#include "shell/task_status.h"
#include "shell/trade_status.h"
#include "shell/yes_no.h"

#include <gmock/gmock.h>

#include <concepts>

namespace qal {
namespace {

// A code compares with its own type and its named values, and with no text of any kind in either order, so that a
// test of letters outside its type does not compile.
template <class Other>
concept equals_a_flag = requires(const YesNo flag, const Other& other)
{
    flag == other;
};
template <class Other>
concept a_flag_equals = requires(const YesNo flag, const Other& other)
{
    other == flag;
};
static_assert(equals_a_flag<YesNo> && equals_a_flag<YesNo::Named> && a_flag_equals<YesNo::Named>);
static_assert(!equals_a_flag<const char*> && !a_flag_equals<const char*>);
static_assert(!equals_a_flag<QString> && !a_flag_equals<QString>);
static_assert(!equals_a_flag<QStringView> && !a_flag_equals<QStringView>);
static_assert(!std::equality_comparable_with<TaskStatus, const char*>);
static_assert(!std::equality_comparable_with<DayKind, YesNo>);

TEST(StoredCodes, EachNamedValueIsItsLettersAndADamagedCodeIsNoneOfThem)
{
    EXPECT_EQ(TaskStatus(TaskStatus::open).text(), "NEW");
    EXPECT_EQ(TaskStatus(TaskStatus::confirmed).text(), TaskStatus::letters(TaskStatus::confirmed));
    EXPECT_TRUE(TaskStatus("AKT").is_pending());
    EXPECT_TRUE(TaskStatus("DEL").is_deleted());
    EXPECT_TRUE(TradeStatus("Z").is_import_export());
    EXPECT_EQ(RegisterType("S").named(), RegisterType::sales);
    EXPECT_TRUE(DayKind("W").is_day_off());
    for (const char* stored : {"", "x", "n", "#", "new"}) {
        EXPECT_FALSE(TaskStatus(stored).is_pending()) << stored;
        EXPECT_FALSE(TaskStatus(stored).is_done()) << stored;
        EXPECT_FALSE(TradeStatus(stored).is_intra_community() || TradeStatus(stored).is_import_export()) << stored;
        EXPECT_EQ(RegisterType(stored).named(), std::nullopt) << stored;
        EXPECT_FALSE(WithdrawnMark(stored).is_withdrawn()) << stored;
        EXPECT_FALSE(DayKind(stored).is_working() || DayKind(stored).is_holiday()) << stored;
        EXPECT_FALSE(YesNo(stored).is_yes() || YesNo(stored).is_no()) << stored;
        EXPECT_EQ(TaskStatus(stored).text(), QString(stored)) << stored;
    }
}

} // namespace
} // namespace qal
