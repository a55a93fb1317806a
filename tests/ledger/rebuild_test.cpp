/*
 * Rebuilds the accounts, closed months and active month from the journal alone, and checks what is
 * repaired on the way and what stops the work. The tests write documents through write_document()
 * or transfer(), run rebuild() and read the chart and settings back. A returned fault carries a
 * message and the journal line it belongs to; no value means success. read_journal() is also
 * tested by itself, since it may read the journal in several parts.
 */
#include "ledger/rebuild.h"

#include "ledger/accounts.h"
#include "ledger/journal_check.h"
#include "platform/files/settings.h"
#include "shell/month_file.h"
#include "support/ledger_test.h"

#include <QDir>

namespace qal {
namespace {

class Rebuild : public LedgerTest {
protected:
    // Writes a balanced document of two lines and returns the record number of the last one.
    RecordNo transfer(Month month, int pozycja, Amount kwota)
    {
        return write_document(book, {month.year, month.month, 1, pozycja},
                              {{"401", "WN", kwota}, {"130", "MA", kwota}});
    }
    std::optional<RebuildFault> rebuild() { return rebuild_ledger(book, year); }
};

// The active month is the one before the journal's last, but not earlier than its first. January
// and May make April active and close January to March, with two account rows each. July alone
// stays active with nothing closed, and an empty journal gives the first month of the fiscal year.
TEST_F(Rebuild, LeavesTheJournalsLastTwoMonthsOpen)
{
    const struct {
        std::vector<Month> months;
        Month active;
        int closed_months;
        Amount next_turnover;
    } cases[] = {
        {{{2025, 1}, {2025, 5}}, {2025, 4}, 3, 10_zl},
        {{{2025, 12}, {2026, 1}}, {2025, 12}, 0, 10_zl},
        {{{2025, 7}}, {2025, 7}, 0, 0_zl},
        {{}, {2025, 1}, 0, 0_zl},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.active);
        book.zap(ZAPISY);
        for (const Month month : expected.months)
            transfer(month, 1, 10_zl);

        ASSERT_FALSE(rebuild());
        EXPECT_EQ(book.active_month(), expected.active);
        EXPECT_EQ(load_settings<MonthFile>(book.folder()).month, expected.active);
        EXPECT_EQ(book.rows(CALY_ROK).count(), 2 * expected.closed_months);
        EXPECT_EQ(figures("401").ms_new.wn, expected.next_turnover);
        // Every document brings 10 on 401, so the final balance is 10 times their number, whatever
        // months were closed.
        EXPECT_EQ(figures("401").sal_new.wn, (10_zl).share(std::ssize(expected.months), 1));
        EXPECT_EQ(load_settings<FiscalYear>(book.folder()), FiscalYear::calendar(2025));
    }
}

TEST_F(Rebuild, StopsOnAFaultyLineAndKeepsTheFigures)
{
    // The good document takes records 1 and 2, so a faulty one starts at 3: its last line is 4
    // when it has two lines and 3 when it has one. 201-0001 is refused because it has an account
    // below it.
    const struct {
        JournalKey key;
        std::vector<TestLine> lines;
        Refusal message;
    } cases[] = {
        {{2025, 6, 1, 1},
         {{"401", "WN", 100_zl}, {"130", "MA", 99.99_zl}},
         {"Dokument nie jest zbilansowany stronami...", "Rekord: 4 WN: 100.00 MA: 99.99"}},
        {{2025, 6, 1, 1},
         {{"401", "WN", 5_zl}, {"201-0001", "MA", 5_zl}},
         {"Niewłaściwy poziom analityki w dzienniku zapisów... 201-0001-000000", "Rekord: 4"}},
        {{2025, 13, 1, 1},
         {{"401", "WN", 0_zl}},
         {"Błędny rok lub miesiąc w dzienniku zapisów... 2025-13", "Rekord: 3"}},
        {{9025, 1, 1, 1}, {{"401", "WN", 0_zl}}, {"Błędny rok lub miesiąc w dzienniku zapisów... 9025-1", "Rekord: 3"}},
        // These two sort first and have no date to be repaired from.
        {{2025, 0, 1, 1}, {{"401", "WN", 0_zl}}, {"Błędny rok lub miesiąc w dzienniku zapisów... 2025-0", "Rekord: 3"}},
        {{0, 3, 1, 1}, {{"401", "WN", 0_zl}}, {"Błędny rok lub miesiąc w dzienniku zapisów... 0-3", "Rekord: 3"}},
    };
    add_accounts({"201-0001", "201-0001-000001"});
    transfer({2025, 2}, 1, 10_zl);
    ASSERT_FALSE(rebuild());
    const auto chart = book.rows(KONTA).all();

    for (const auto& expected : cases) {
        const RecordNo last = write_document(book, expected.key, expected.lines);
        const auto fault = rebuild();

        ASSERT_TRUE(fault) << expected.message;
        EXPECT_EQ(fault->message, expected.message);
        EXPECT_EQ(fault->line, last);
        // The chart is compared with the one left by the last good rebuild: a fault may not leave
        // figures half recomputed.
        EXPECT_EQ(book.rows(KONTA).all(), chart);
        EXPECT_EQ(book.active_month(), (Month{2025, 2}));
        // Clears the faulty document away, so the next case begins at record 3 again.
        book.sql("DELETE FROM ZAPISY WHERE recno > 2").run();
    }
}

TEST_F(Rebuild, JudgesADocumentAddedToLaterAsAWholeAndTheFirstFaultyOneByItsKey)
{
    const JournalKey added_to{2025, 3, 1, 4};
    write_document(book, added_to, {{"401", "WN", 10_zl}});
    transfer({2025, 3}, 5, 7_zl);
    // The document's WN 10 and its MA 4 + 6 are stored apart, with another document between them.
    // Balancing by neighbouring records would find a fault here; by key the document is balanced.
    write_document(book, added_to, {{"130", "MA", 4_zl}, {"130", "MA", 6_zl}});

    ASSERT_FALSE(rebuild());
    EXPECT_EQ(figures("401").sal_new.wn, 17_zl);

    // Document 9 is faulty too and was stored first, but document 4 comes earlier by key and is
    // the one reported, with WN 10.00 against MA 10.50.
    write_document(book, {2025, 3, 1, 9}, {{"401", "WN", 1_zl}});
    const RecordNo last = write_document(book, added_to, {{"130", "MA", 0.5_zl}});
    const auto fault = rebuild();
    const Refusal unbalanced{"Dokument nie jest zbilansowany stronami...",
                             "Rekord: " + QString::number(last) + " WN: 10.00 MA: 10.50"};
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->message, unbalanced);
    EXPECT_EQ(fault->line, last);
}

TEST_F(Rebuild, RepairsTwinAccountsSidesAndTheJournalsHead)
{
    add_accounts({"130", "130"});
    // The side of the 130 line is missing and is worked out as MA, which balances the 5 WN on 401.
    // The line on 999 has neither side nor amount and is dropped.
    write_document(book, {2024, 11, 1, 1}, {{"401", "WN", 5_zl}, {"130", "", 5_zl}, {"999", "", 0_zl}});
    // The first line loses its year and month and must get them back, so that both lines share one
    // key again.
    book.change(ZAPISY, 1, [](Zapis& line) { line.rok = line.miesiac = 0; });
    // A line with an empty key is dropped too, and its account never reaches the chart.
    write_document(book, {}, {{"998", "WN", 1_zl}});
    book.remove(ZAPISY, write_document(book, {2024, 11, 1, 2}, {{"130", "WN", 77_zl}}));

    ASSERT_FALSE(rebuild());

    ASSERT_EQ(journal().size(), 2U);
    EXPECT_EQ(JournalKey::of(journal()[0]), JournalKey::of(journal()[1]));
    EXPECT_EQ(journal()[1].strona, Side::ma);
    EXPECT_EQ(book.rows(KONTA).count(), 2);
    // The first of the twin rows is the one kept. Its balance of 5 shows that the deleted line of
    // 77 was not counted.
    EXPECT_EQ(book.record(KONTA, 1)->saldo_ma, 5_zl);
    // The start of the fiscal year moves back to take in November 2024, while its end stays.
    EXPECT_EQ(year, (FiscalYear{{2024, 1}, {2025, 12}}));
}

TEST_F(Rebuild, ReadsTheJournalInPartsAsInOnePass)
{
    add_accounts({"201-0001", "201-0001-000001"});
    // Documents of three lines over borders of the parts, one added to later, one on a parent account, lines without
    // a side, quantities, an opening balance and a month of its own.
    for (int pozycja = 1; pozycja <= 9; ++pozycja) {
        // Each document balances: 100 units against 60 + 40 for every step of pozycja. Every third
        // one lacks the side on its second line.
        write_document(
            book, {2025, 1 + pozycja / 4, 1, pozycja},
            {{"401", "WN", Amount::from_units(100 * pozycja)},
             {"130", pozycja % 3 == 0 ? "" : "MA", Amount::from_units(60 * pozycja), Quantity::whole(pozycja)},
             {"201-0001-000001", "MA", Amount::from_units(40 * pozycja)}});
    }
    write_document(book, {2025, 1, 1, 2}, {{"999", "", 0_zl}, {"201-0001", "WN", 1_zl}, {"130", "MA", 1_zl}});
    write_document(book, {2025, 1, 1, 20}, {{"130", "WN", 7_zl}, {"401", "MA", 7_zl}}, "BO");
    write_document(book, {2025, 11, 2, 1}, {{"402-1", "WN", 3_zl}, {"130", "MA", 3_zl}});
    book.remove(ZAPISY, 5);

    const JournalDigest whole = read_journal(book, {}, 1);
    // 27 + 3 + 2 + 2 lines are written and one is deleted, which leaves 33.
    ASSERT_EQ(whole.lines, 33);
    ASSERT_FALSE(whole.sideless.empty());
    // The last value asks for more parts than there are records, so some parts have nothing to
    // read.
    for (const int parts : {2, 3, 4, 7, 40}) {
        SCOPED_TRACE(parts);
        qint64 reported = 0;
        const JournalDigest read = read_journal(book, Progress([&](const QString&, qint64 done, qint64 total) {
                                                    EXPECT_LE(done, total);
                                                    // Progress may not run past its total in any split,
                                                    // nor count the same records twice: 34 is the
                                                    // highest record number.
                                                    reported = done;
                                                }),
                                                parts);
        EXPECT_TRUE(read == whole);
        EXPECT_LE(reported, 34);
    }

    // A connection beside this one that cannot be opened leaves the one pass.
    ASSERT_TRUE(QDir(root.path()).rename("2025", "moved"));
    EXPECT_TRUE(read_journal(book, {}, 4) == whole);
    ASSERT_TRUE(QDir(root.path()).rename("moved", "2025"));
}

TEST_F(Rebuild, RefusesWhileAnotherCopyHasTheBookOrTheYearIsAbsurd)
{
    transfer({2025, 1}, 1, 10_zl);
    {
        const Book other_copy(book.folder());
        EXPECT_EQ(rebuild().value().message.title, "Hm...");
    }
    // The absurd year is refused before anything is written, so the chart is still empty.
    year.first.year = 25;
    EXPECT_EQ(rebuild().value().message.title, "BŁĘDNY ROK BILNASOWY (od: 0025 do: 2025)");
    EXPECT_FALSE(book.rows(KONTA).exists());
}

} // namespace
} // namespace qal
