/*
 * Checks the small value types that the shell uses for accounts, sides of an entry and kinds of
 * account. Each test runs a table of stored texts, odd and damaged ones included, through the type
 * and compares what is kept with what is recognised. The common rule is that reading accepts any
 * text, while separate questions tell whether it means something.
 */
#include "shell/account.h"

#include "platform/values/value.h"

#include <gmock/gmock.h>

namespace qal {
namespace {

// The level is that of the last segment that is not all zeros, and the short form ends there too.
// Parents run from the nearest to the top, and a zero middle segment gives none: 201-0000-000123
// is at level 3 but has a single parent. Spaces in "AB  " belong to the segment and stay in the
// short form.
TEST(Account, KnowsItsLevelShortFormAndParents)
{
    const struct {
        const char* number;
        int level;
        const char* short_form;
        std::vector<Account> parents;
    } cases[] = {
        {"201-0000-000000", 1, "201", {}},
        {"201-0001-000000", 2, "201-0001", {Account("201-0000-000000")}},
        {"201-0001-000123", 3, "201-0001-000123", {Account("201-0001-000000"), Account("201-0000-000000")}},
        {"201-0000-000123", 3, "201-0000-000123", {Account("201-0000-000000")}},
        {"201-AB  -000000", 2, "201-AB  ", {Account("201-0000-000000")}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.number);
        const Account account(expected.number);
        EXPECT_EQ(levelk(account), expected.level);
        EXPECT_EQ(account.short_form(), expected.short_form);
        EXPECT_EQ(account.parents(), expected.parents);
        for (const Account& parent : account.parents()) {
            EXPECT_TRUE(parent.is_parent_of(account));
            EXPECT_FALSE(account.is_parent_of(parent));
        }
    }
}

TEST(Account, KeepsADamagedNumberButDoesNotCallItWellFormed)
{
    EXPECT_EQ(Account("201-00   ").text(), "201-00");
    // The last case has the right 15 characters but no dashes, and the third has the dashes but a
    // blank segment, so length alone does not decide.
    for (const char* number : {"", "201", "201-    -000000", "201-0001-00001", "201000010000001"})
        EXPECT_FALSE(Account(number).is_well_formed()) << number;
    EXPECT_TRUE(Account::from_segments("201", "AB12").is_well_formed());
}

// The first two characters are kept, and only an exact "WN" or "MA" is known. Whatever is not WN
// counts as MA, so the opposite of an unknown side is WN. "ŻÓ" shows that the cut goes by
// characters, since each of these letters takes two bytes in UTF-8.
TEST(Side, ReadsAnyStoredTextAndKnowsOnlyWnAndMa)
{
    const struct {
        const char* stored;
        const char* kept;
        std::optional<Side> known;
        Side counted;
    } cases[] = {
        {"WN", "WN", Side::wn, Side::wn}, {"MA", "MA", Side::ma, Side::ma}, {"WN ", "WN", Side::wn, Side::wn},
        {"wn", "wn", {}, Side::ma},       {"Wn", "Wn", {}, Side::ma},       {" WN", " W", {}, Side::ma},
        {"", "", {}, Side::ma},           {"X", "X", {}, Side::ma},         {"MAX", "MA", Side::ma, Side::ma},
        {"ŻÓ", "ŻÓ", {}, Side::ma},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.stored);
        const Side side(expected.stored);
        EXPECT_EQ(side.text(), QString(expected.kept));
        EXPECT_EQ(side.known(), expected.known);
        EXPECT_EQ(side.counted(), expected.counted);
        EXPECT_EQ(opposite(side), side.counted() == Side::wn ? Side::ma : Side::wn);
        EXPECT_EQ(Side::from_utf8(expected.stored), side);
        EXPECT_EQ(value_as<Side>(to_value(side)), side);
    }
}

// Only the first letter counts, so "MD" is a quantity account and not a currency one. "X" is a
// named kind, whereas an empty, small or unknown letter has no name at all.
TEST(AccountKind, NamesWhichKindsKeepAParallelEntryAndAContractor)
{
    const struct {
        const char* stored;
        bool parallel;
        bool contractor;
        std::optional<AccountKind::Named> named;
    } cases[] = {
        {"R", false, true, AccountKind::settlement}, {"M", true, false, AccountKind::quantity},
        {"D", true, true, AccountKind::currency},    {"W", false, false, AccountKind::result},
        {"X", false, false, AccountKind::other},     {"", false, false, std::nullopt},
        {"r", false, false, std::nullopt},           {"MD", true, false, AccountKind::quantity},
        {"Q", false, false, std::nullopt},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.stored);
        const AccountKind kind(expected.stored);
        EXPECT_EQ(kind.has_parallel_entry(), expected.parallel);
        EXPECT_EQ(kind.has_contractor(), expected.contractor);
        EXPECT_EQ(kind.named(), expected.named);
    }
    EXPECT_EQ(AccountKind(AccountKind::other).text(), "X");
}

} // namespace
} // namespace qal
