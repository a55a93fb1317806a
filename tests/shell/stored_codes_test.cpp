#include "shell/day_kind.h"
#include "shell/register_codes.h"
#include "shell/task_status.h"
#include "shell/trade_status.h"
#include "shell/yes_no.h"

#include <gmock/gmock.h>

namespace qal {
namespace {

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
