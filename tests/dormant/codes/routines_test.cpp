/*
 * Checks a set of independent text routines: voivodeships by postal code, EAN check digits and bar
 * patterns, reversible scrambling into digits, and the cleaning and layout of phone numbers and
 * product codes. Only the bar codes build on each other, from check digit to modules to drawing.
 * Expected values are written out by hand, so a routine is not compared with itself.
 */
#include "dormant/codes/bar_codes.h"
#include "dormant/codes/character_routines.h"
#include "dormant/codes/postal_codes.h"
#include "dormant/codes/scrambling.h"
#include "shell/installation.h"
#include "support/values.h"

namespace qal {
namespace {

using testing::Each;
using testing::Eq;
using testing::SizeIs;

TEST(PostalCodes, NameTheVoivodeshipOfACodeInPlainLetters)
{
    // The neighbours 38-244 and 38-245 lie in different voivodeships, so two or even five
    // characters are not enough to decide. A code that matches no area, or is not written as a
    // code, gives an empty text.
    const std::pair<const char*, const char*> cases[]{
        {"00-950", "mazowieckie"},
        {"67-200", "dolnoslaskie"},
        {"67-100", "lubuskie"},
        {"38-245", "malopolskie"},
        {"38-244", "podkarpackie"},
        {"90-001", "lodzkie"},
        {"82-300", "warminsko-mazurskie"},
        {"38-", "malopolskie"},
        {"79-100", ""},
        {"08-050", ""},
        {"38-248", ""},
        {"96-400", ""},
        {"00950", ""},
        {"00-9 0", ""},
        {"", ""},
    };
    for (const auto& [code, voivodeship] : cases)
        EXPECT_EQ(ask_kod(code), voivodeship) << code;
}

TEST(PostalCodes, NoCodeMatchesTwoPatterns)
{
    ASSERT_THAT(fill_kod(), SizeIs(157));
    // Steps of 7 test about one code in seven, 14286 in all, and still go through every last
    // digit, since 7 shares no factor with 10.
    for (int number = 0; number < 100'000; number += 7) {
        const QString code =
            QString("%1-%2").arg(number / 1000, 2, 10, QChar('0')).arg(number % 1000, 3, 10, QChar('0'));
        // A star in a pattern stands for any character at that place; the rest must be equal. Two
        // matches would make the answer depend on the order of the table.
        const auto matching = std::ranges::count_if(fill_kod(), [&](const PostalArea& area) {
            for (int at = 0; at < 6; ++at)
                if (area.pattern[at] != u'*' && area.pattern[at] != code[at])
                    return false;
            return true;
        });
        ASSERT_LE(matching, 1) << code.toStdString();
    }
}

TEST(BarCodes, CheckDigitsFollowTheStandard)
{
    EXPECT_EQ(k_sum("590123412345"), "7");
    EXPECT_EQ(k_sum("9638507"), "4");
    EXPECT_EQ(k_sum("400638133393"), "1");
    // Eight digits already include a check digit, so there is none to work out and "!" comes back
    // in place of a digit.
    EXPECT_EQ(k_sum("96385074"), "!");
    EXPECT_TRUE(check_ean("5901234123457"));
    EXPECT_TRUE(check_ean("96385074"));
    EXPECT_FALSE(check_ean("5901234123458"));
    EXPECT_FALSE(check_ean("590123412345"));
}

TEST(BarCodes, PatternsAreTheStandardSymbolsWorkedOutByHand)
{
    // 9 6 3 8 in set A, the centre guard, 5 0 7 4 in set C.
    const auto ean8 = gen_ean8("9638507");
    ASSERT_TRUE(ean8);
    EXPECT_EQ(ean8->code, "96385074");
    EXPECT_EQ(ean8->modules, "101"
                             "0001011"
                             "0101111"
                             "0111101"
                             "0110111"
                             "01010"
                             "1001110"
                             "1110010"
                             "1000100"
                             "1011100"
                             "101");

    // The first digit 5 gives the sets A B B A A B to 9 0 1 2 3 4.
    const auto ean13 = gen_ean13("590123412345");
    ASSERT_TRUE(ean13);
    EXPECT_EQ(ean13->code, "5901234123457");
    // The left guard takes 3 modules and each digit 7, so these 17 are the guard, 9 in set A and 0
    // in set B.
    EXPECT_EQ(ean13->modules.left(3 + 14), "101"
                                           "0001011"
                                           "0100111");
    EXPECT_EQ(ean13->modules.mid(3 + 42, 5), "01010");
    // Two guards of 3, a centre of 5 and twelve digits of 7 make 95; the first digit has no bars
    // of its own.
    EXPECT_THAT(ean13->modules, SizeIs(95));
    EXPECT_EQ(gen_ean13("5901234123458")->code, "5901234123458");
    EXPECT_EQ(gen_ean13("59012341234"), std::nullopt);
}

TEST(BarCodes, APictureHasAModuleColumnForEachModuleAndTallerGuards)
{
    const QString pattern = gen_ean13("590123412345")->modules;
    const BarDrawing drawing = ean_drawing(pattern, 2, 0.8);
    // 95 modules and 21 of margin, at 2 pixels each, give the width of 232.
    EXPECT_EQ(drawing.size, QSize(232, 48));
    ASSERT_FALSE(drawing.bars.empty());
    EXPECT_EQ(drawing.bars.front(), QRect(22, 10, 2, 28)); // module 1, a guard
    EXPECT_EQ(drawing.bars.size(), size_t(pattern.count(u'1')));
    // The guard covers the first three modules from x 22, so the first bar beyond them belongs to
    // a digit and is shorter, 25 against 28.
    const auto data_bar = std::ranges::find_if(drawing.bars, [](const QRect& bar) { return bar.x() > 22 + 3 * 2; });
    EXPECT_EQ(data_bar->height(), 25);
    // A module width of 0 is drawn as 1: 67 modules and 21 of margin give 88.
    EXPECT_EQ(ean_drawing(gen_ean8("9638507")->modules, 0, 2).size, QSize(88, 130));
}

TEST(Scrambling, TurnsEachCharacterIntoFourDigitsAndBack)
{
    const int base = Installation().line_szyfr;
    const QString digits = szyfr_c("Łódź 7", 8, base);
    EXPECT_THAT(digits, SizeIs(32));
    EXPECT_TRUE(std::ranges::all_of(digits, [](QChar c) { return c.isDigit(); }));
    // The text has six characters, so the eighth group of four holds only filler, which depends on
    // the base and the position.
    EXPECT_EQ(digits.mid(28), QString::number(base - 8).rightJustified(4, '0'));
    EXPECT_EQ(deszyfr_c(digits, 6, base), "Łódź 7");
    EXPECT_NE(szyfr_c("Łódź 7", 8, base + 1), digits);
}

TEST(CharacterRoutines, KeepOnlyWhatCodesAllow)
{
    // Eight characters are dropped, the rest close up, and blanks at the end restore the length of
    // 16.
    EXPECT_EQ(check_letters("Zażółć #1: \"ok\"?"), "Za #1 ok        ");
    EXPECT_EQ(check_letters("a=b_c/d\\e|[]{}()!$%&^*-+,.@'`"), "a=b_c/d\\e|[]{}()!$%&^*-+,.@'`");
    EXPECT_EQ(check_letters(""), "");
    // The digits 48221234567 lose the leading 48, which leaves nine; a shorter number keeps all it
    // has.
    EXPECT_EQ(cnv_kom("+48 (22) 123-45-67"), "221234567");
    EXPECT_EQ(cnv_kom("tel. 12-34"), "1234");
}

TEST(CharacterRoutines, LayProductCodesOutByTheirProducersTemplate)
{
    const std::vector<ProductTemplate> templates{{"ABC", "XX-X "}, {"XYZ", "XX-"}, {"abc", "X.X/X"}, {"", "XXXX"}};
    EXPECT_EQ(cnv_prod("1234", "", templates), "1234                ");
    // The template has room for two characters: the remaining 34 is dropped, and so is the dash
    // with nothing after it.
    EXPECT_EQ(cnv_prod("1234", "XYZ", templates), "12");
    EXPECT_EQ(cnv_prod("1234", "Abc", templates), "1.2/3"); // the last template of the producer wins
    EXPECT_EQ(cnv_prod("1234", "QQQ", templates), "1234");
    // The layout ends at the first blank of the template, so the ZZ after it has no effect.
    const std::vector<ProductTemplate> one{{"ABC", "XX-X  ZZ"}};
    EXPECT_EQ(cnv_prod("1234", "abc", one), "12-3");
}

} // namespace
} // namespace qal
