/*
 * Opens the view of one posted line, checks how it shows the line's number and its two documents,
 * and closes it with Esc.
 */
#include "ledger/ui/posted_line_view.h"

#include "support/ui/window_test.h"
#include "support/values.h"

namespace qal {
namespace {

using PostedLineView = WindowTest;

TEST_F(PostedLineView, ShowsTheWholeLineUntilEsc)
{
    const Zapis line{2024, 3, 1, 12, 3, {}, 0, "FV", "7/03", "2024.03.14"_date, {}, "WB", "12", {}, -1234.5_zl};
    run([&] { pok_zapis(line, {.konto = Account("201-0001-000000"), .opis = "Źródło sp. z o.o."}); });
    // The parts 3, 1, 12 and 3 are padded with zeros to 2, 2, 6 and 4 digits.
    EXPECT_EQ(title(), "Zapis: 2024/03/01/000012/0003");
    EXPECT_EQ(text("pole_zapis"), "2024 / 03 / 01 / 000012 / 0003");
    EXPECT_EQ(text("pole_dok"), "7/03");
    EXPECT_EQ(text("pole_dok_kor"), "12");
    screenshot("pok_zapis");

    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("pok_zapis"));
}

} // namespace
} // namespace qal
