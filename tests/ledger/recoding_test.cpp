/*
 * Recodes account and journal descriptions from one code page to another, directly and through the
 * console command, and checks how an account is matched against a pattern.
 */
#include "ledger/recoding.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "support/book_test.h"

namespace qal {
namespace {

using Recoding = BookTest;

TEST_F(Recoding, RecodesTheDescriptionsOfLiveRowsAndNothingElse)
{
    // Text stored as Latin 2 bytes but read as windows-1250; the conversion has to turn exactly
    // this back.
    const QString misread = decode(encode(u"Zażółć gęślą", CodePage::latin_852), CodePage::windows_1250);
    book.insert(KONTA, {.konto = Account("401-0000-000000"), .opis = misread, .saldo_wn = 5_zl});
    book.insert(ZAPISY, {.dokument = misread, .opis = "plain", .opis_2 = misread});
    // A deleted row, which must keep its misread text.
    book.remove(ZAPISY, book.insert(ZAPISY, {.opis = misread}));

    cnv_bazy_pl(book, CodePage::latin_852, CodePage::windows_1250);

    EXPECT_EQ(book.record(KONTA, 1),
              (Konto{.konto = Account("401-0000-000000"), .opis = "Zażółć gęślą", .saldo_wn = 5_zl, .recno = 1}));
    EXPECT_EQ(book.record(ZAPISY, 1),
              (Zapis{.dokument = misread, .opis = "plain", .opis_2 = "Zażółć gęślą", .recno = 1}));
    EXPECT_EQ(book.record(ZAPISY, 2)->opis, misread);
}

TEST_F(Recoding, TheConsoleNeedsBothCodePagesAndTheBookForItself)
{
    book.insert(KONTA, {.opis = "Łódź"});
    // Missing, unknown or surplus letters are all refused before the book is touched.
    for (const char* letters : {"", "W", "W Q", "Q W", "W - W"})
        EXPECT_THAT(recode_book(book, letters), HasText("Podaj stronę kodową")) << letters;
    {
        const Book other_copy(book.folder());
        EXPECT_THAT(recode_book(book, "W -"), HasText("inną kopię"));
    }
    EXPECT_EQ(book.record(KONTA, 1)->opis, "Łódź");
    // Small letters and double spaces are accepted. The target "-" replaces Polish letters by
    // plain ones, so Łódź becomes Lodz.
    recode_book(book, "w  -");
    EXPECT_EQ(book.record(KONTA, 1)->opis, "Lodz");
}

TEST(AccountPattern, ComparesAsFarAsThePatternsLevel)
{
    const Account account("201-0001-000007");
    // Zero parts at the end of a pattern are not compared: 201-0000-000000 fits every account
    // under 201, while a pattern filled to the last part must match exactly.
    EXPECT_TRUE(cmp_knt(account, Account("201-0000-000000")));
    EXPECT_FALSE(cmp_knt(account, Account("201-0002-000000")));
    EXPECT_FALSE(cmp_knt(account, Account("201-0001-000008")));
}

} // namespace
} // namespace qal
