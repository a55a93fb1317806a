#include "shell/settlement_marks.h"

#include <gmock/gmock.h>

namespace qal {
namespace {

TEST(SettlementMarks, OnlyTheirOwnLettersFixARoleOrMarkALineSettled)
{
    EXPECT_EQ(SettlementRole("F").fixed(), SettlementRole::charge);
    EXPECT_EQ(SettlementRole("Z").fixed(), SettlementRole::payment);
    for (const char* stored : {"", "f", "X", "#"}) {
        EXPECT_EQ(SettlementRole(stored).fixed(), std::nullopt) << stored;
        EXPECT_FALSE(SettledMark(stored).is_settled()) << stored;
        EXPECT_EQ(SettledMark(stored).text(), QString(stored));
    }
    EXPECT_TRUE(SettledMark("R").is_settled());
    EXPECT_EQ(SettledMark(SettledMark::settled).text(), "R");
}

} // namespace
} // namespace qal
