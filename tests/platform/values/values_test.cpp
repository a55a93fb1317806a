/*
 * Pins down the value types on which amounts, dates and texts rest: rounding and overflow of
 * decimals, number pictures, dates with an empty value, code pages, and rows copied field by
 * field. Each test works on literals alone, with no book or file.
 */
#include "support/values.h"

#include "platform/values/code_page.h"
#include "platform/values/error.h"
#include "platform/values/picture.h"
#include "platform/values/text.h"

namespace qal {
namespace {

TEST(Decimal, RoundsOnceWithHalvesAwayFromZero)
{
    // Half of 0.05 is 0.025, exactly between two grosze, so it goes away from zero to 0.03, and
    // the negative one to -0.03.
    EXPECT_EQ((0.05_zl).share(1, 2), 0.03_zl);
    EXPECT_EQ((-0.05_zl).share(1, 2), -0.03_zl);
    EXPECT_EQ((1230.00_zl).share(23, 123), 230.00_zl);
    EXPECT_EQ((100_qty).times<2>(Decimal<6>::from_text(u"4.2512")), 425.12_zl);
    EXPECT_EQ((1_zl).divided_by<3>(-3_qty), -0.333_qty);
    EXPECT_EQ(Amount(-2.345_qty), -2.35_zl);
    // The product of two such amounts is far beyond 64 bits, yet the final quotient fits, so the
    // intermediate value must not be cut.
    EXPECT_EQ((9999999999999.99_zl).times(9999999999999.99_zl, 9999999999999.99_zl), 9999999999999.99_zl);
    // As a double, 1.005 lies slightly below its written value; plain rounding of the binary value
    // would give 1.00.
    EXPECT_EQ(Amount(round_double(1.005, 2)), 1.01_zl);
}

TEST(Decimal, OverflowIsAnErrorAndNeverAWrongNumber)
{
    const Amount huge = Amount::from_units(std::numeric_limits<qint64>::max());
    EXPECT_THROW(huge + 0.01_zl, Error);
    EXPECT_THROW(huge.share(2, 1), Error);
    EXPECT_THROW(huge.share(1, 0), Error);
    EXPECT_THROW(leading_number(QString(60, u'9'), 2), Error);
    EXPECT_THROW(round_double(1e300, 2), Error);
}

TEST(Decimal, ReadsALeadingNumberLenientlyAndAWholeOneStrictly)
{
    const struct {
        QString text;
        Amount leading;
        // The flag tells whether parse_number accepts the entire text. "1.2.3" yields 1.20 as a
        // leading number but is refused as a whole.
        bool whole;
    } cases[] = {{" 12,5 ", 12.50_zl, true}, {"-.005", -0.01_zl, true}, {"7 zł", 7_zl, false},
                 {"1.2.3", 1.20_zl, false},  {"abc", 0_zl, false},      {"-", 0_zl, false}};
    for (const auto& [text, leading, whole] : cases) {
        EXPECT_EQ(Amount::from_text(text), leading) << text.toStdString();
        EXPECT_EQ(parse_number(text, 2).has_value(), whole) << text.toStdString();
    }
    EXPECT_EQ(leading_int(u" 12.9x"), 12);
}

TEST(Picture, SeparatesThousandsAndNeverCutsANumber)
{
    EXPECT_EQ(format_picture(-123456.5_zl, u"999,999,999.99"), "   -123,456.50");
    EXPECT_EQ(format_picture(0.005_qty, u"999.99"), "  0.01");
    // A number wider than its picture widens the result, while str() fills the width with
    // asterisks.
    EXPECT_EQ(format_picture(1234567_zl, u"9,999.99"), "1,234,567.00");
    EXPECT_EQ(str(125, 2), "**");
}

TEST(Date, ReadsOnlyRealDaysAndKeepsTheEmptyDateFirst)
{
    EXPECT_EQ("2024-2-29"_date.text(), "2024.02.29");
    EXPECT_EQ("20250314"_date, Date(2025, 3, 14));
    for (const char* text : {"2025.02.29", "14.03.2025", "25.03.14", "    .  .  ", ""})
        EXPECT_TRUE(Date::parse(QString(text)).is_empty()) << text;
    EXPECT_LT(Date(), Date(1, 1, 1));
    // An empty date stays empty under arithmetic instead of becoming a real day.
    EXPECT_EQ(Date().plus_days(1), Date());
    EXPECT_EQ("2025.12.31 23:59:59"_time.plus_seconds(1).iso(), "2026-01-01T00:00:00");
    EXPECT_EQ("20250101000000"_time.plus_seconds(-1).text(), "2024.12.31 23:59:59");
    EXPECT_EQ((Month{2025, 1}.previous().last_day()), "2024.12.31"_date);
}

TEST(CodePage, EveryByteSurvivesALoadUnderTheWrongPage)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all += char(byte);
    for (const CodePage page : {CodePage::windows_1250, CodePage::latin_852, CodePage::mazovia})
        EXPECT_EQ(encode(decode(all, page), page), all);
    EXPECT_EQ(decode("\x88\x98\xA4", CodePage::latin_852), "łśĄ");
    EXPECT_EQ(decode("\x90\x98\x86", CodePage::mazovia), "ĘŚą");
    // The arrow has no place in Windows-1250 and turns into a question mark.
    EXPECT_EQ(encode(u"Żół→", CodePage::windows_1250), "\xAF\xF3\xB3?");
    EXPECT_EQ(upper("zażółć ß"), "ZAŻÓŁĆ ß");
}

#define WIDE_FIELDS(FIELD) FIELD(name, C<10>) FIELD(price, N<12, 3>) FIELD(stamp, T) FIELD(extra, N<2>)
QAL_ROW(Wide, WIDE_FIELDS);
#define NARROW_FIELDS(FIELD) FIELD(stamp, D) FIELD(price, N<6, 2>) FIELD(name, C<4>)
QAL_ROW(Narrow, NARROW_FIELDS);

TEST(Row, CopiesByNameIntoTheTargetsTypesAndWidths)
{
    const Wide wide{.name = "Żuk i syn", .price = 1.005_qty, .stamp = "2025.03.14 10:00:00"_time};
    // Fields meet by name, not position. The time loses its hours, 1.005 rounds to 1.01, the name
    // is cut to four characters, and extra has no counterpart.
    EXPECT_EQ(copy_by_name<Narrow>(wide), (Narrow{"2025.03.14"_date, 1.01_zl, "Żuk"}));
    // N<6, 2> counts characters including the point: 999.99 fills all six, and a minus sign would
    // need a seventh.
    EXPECT_NO_THROW(copy_by_name<Narrow>(Wide{.price = 999.99_qty}));
    EXPECT_THROW(copy_by_name<Narrow>(Wide{.price = -999.99_qty}), Error);
}

} // namespace
} // namespace qal
