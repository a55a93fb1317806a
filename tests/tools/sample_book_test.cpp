/*
 * Checks that generated sample books are repeatable, survive a rebuild, have the size asked for
 * and never replace existing data. `make` gives each book its own subfolder, so one test can
 * compare two.
 */
#include "sample_book/sample_book.h"

#include "ledger/accounts.h"
#include "ledger/rebuild.h"
#include "ledger/register_lookups.h"
#include "platform/files/files.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace qal {
namespace {

class SampleBook : public testing::Test {
protected:
    Book make(const QString& name, qint64 lines = 0)
    {
        // Compared as text, so that a failure shows the reason for the refusal.
        EXPECT_EQ(refusal_text(make_sample_book(folder.filePath(name), lines)), "");
        return Book(folder.filePath(name + "/dane/2025"));
    }

    QTemporaryDir folder;
};

TEST_F(SampleBook, IsRepeatableAndSurvivesARebuildUnchanged)
{
    Book book = make("one");
    const Book twin = make("two");
    FiscalYear year = FiscalYear::calendar(sample_year);

    // Only `book` is rebuilt; `twin` stays as generated, so the comparisons below cover both
    // repeatability and the rebuild.
    ASSERT_FALSE(rebuild_ledger(book, year));

    EXPECT_EQ(book.active_month(), twin.active_month());
    EXPECT_EQ(book.rows(ZAPISY).all(), twin.rows(ZAPISY).all());
    EXPECT_EQ(book.rows(KONTA).all(), twin.rows(KONTA).all());
    EXPECT_EQ(book.rows(caly_rok).all(), twin.rows(caly_rok).all());
    const auto sales = book.rows(ZAPISY).where(&Zapis::symbol, "FS");
    EXPECT_EQ(fun_isrej(book, JournalKey::of(sales.last().value())), "S");
    EXPECT_EQ(book.rows(R_SPRZED).sum(&Sprzedaz::brutto), sales.where(&Zapis::strona, "WN").sum(&Zapis::kwota));
}

TEST_F(SampleBook, MakesExactlyTheLinesAskedForOnFiveThousandLeaves)
{
    const Book book = make("large", 1'003);

    const Transaction reading = book.read();
    EXPECT_EQ(book.rows(ZAPISY).count(), 1'003);
    // A leaf is an account without sub-accounts.
    EXPECT_EQ(book.rows(KONTA).filter([&](const Konto& row) { return !has_sub_accounts(book, row.konto); }).count(),
              5'000);
    EXPECT_EQ(book.active_month(), (Month{2025, 11}));
    const qint64 retail = book.rows(zapisy3).key(Account(sample_retail_customer)).count();
    // In whole numbers the bounds are 10 and 30, so 11 to 29 lines pass.
    EXPECT_GT(retail, 1'003 / 100);
    EXPECT_LT(retail, 1'003 * 3 / 100);
}

TEST_F(SampleBook, NeverTouchesExistingData)
{
    // An empty "dane" folder is enough for the refusal.
    make_folder(folder.filePath("dane"));
    EXPECT_FALSE(make_sample_book(folder.path()));
    EXPECT_THAT(list_files(folder.path()), testing::IsEmpty());
}

} // namespace
} // namespace qal
