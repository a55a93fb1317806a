/*
 * Renumbers documents and the lines inside them, moves lines between accounts, and checks that
 * rows in other tables still point at the same entries. document() writes the entries and
 * point_at() plants pointers in five tables. column() then reads one field of a whole table, so
 * each expected list follows the order of the records.
 */
#include "ledger/renumbering.h"

#include "ledger/journal_edits.h"

#include "shell/tables/registers.h"
#include "shell/tables/settlements.h"
#include "support/ledger_test.h"

namespace qal {
namespace {

using testing::ElementsAre;

class Renumbering : public LedgerTest {
protected:
    template <class Row, class Member>
    std::vector<Member> column(const Table<Row>& table, Member Row::*member)
    {
        std::vector<Member> values;
        // Deleted rows are included, because renumbering has to deal with them as well.
        book.rows(table).with_deleted().for_each([&](const Row& row) { values.push_back(row.*member); });
        return values;
    }
    void document(const JournalKey& key) { write_document(book, key, {{"130", "WN", 0_zl}}); }
    // The two registers point at a document only, so they ignore zapis; the other three tables
    // point at a single line.
    void point_at(int pozycja, int zapis)
    {
        book.insert(R_ZAKUP, {.r_zap = 2025, .m_zap = 3, .s_zap = 1, .p_zap = pozycja});
        book.insert(R_SPRZED, {.r_zap = 2025, .m_zap = 3, .s_zap = 1, .p_zap = pozycja});
        const Zapis key{2025, 3, 1, pozycja, zapis};
        book.insert(ZAP_DOD, key);
        book.insert(NOT_PART, copy_by_name<NotPart>(key));
        book.insert(WEZ_PART, copy_by_name<WezPart>(key));
    }
};

TEST_F(Renumbering, ClosesGapsInPositionsAndTakesThePointersAlong)
{
    for (const int pozycja : {2, 3, 5, 9})
        document({2025, 3, 1, pozycja});
    // Same number in another register and another month: both must stay 9.
    document({2025, 3, 2, 9});
    document({2025, 4, 1, 9});
    book.remove(ZAPISY, write_document(book, {2025, 3, 1, 9}, {{"130", "WN", 0_zl}}));
    // Nothing stands at 4, and 10 is where a document that is still being typed expects to go.
    for (const int pozycja : {3, 9, 4, 10})
        point_at(pozycja, 1);

    // Starting at 5, the document keeps its number and 9 becomes 6; the gaps before it stay until
    // the full run below. The deleted line of document 9 moves along.
    renumber_documents(book, {2025, 3, 1, 5}, RenumberScope::from_current);
    EXPECT_THAT(column(ZAPISY, &Zapis::pozycja), ElementsAre(2, 3, 5, 6, 9, 9, 6));

    renumber_documents(book, {2025, 3, 1, 5}, RenumberScope::all);
    EXPECT_THAT(column(ZAPISY, &Zapis::pozycja), ElementsAre(1, 2, 3, 4, 9, 9, 4));
    for (const auto& pointers :
         {column(R_ZAKUP, &Zakup::p_zap), column(R_SPRZED, &Sprzedaz::p_zap), column(ZAP_DOD, &Zapis::pozycja),
          column(NOT_PART, &NotPart::pozycja), column(WEZ_PART, &WezPart::pozycja)})
        EXPECT_THAT(pointers, ElementsAre(2, 4, 0, 10));
}

TEST_F(Renumbering, AWhollyDeletedDocumentIsNotRestoredIntoTheOneThatTookItsNumber)
{
    write_document(book, {2025, 3, 1, 1}, {{"130", "WN", 1_zl}, {"130", "MA", 1_zl}}, "FZ");
    write_document(book, {2025, 3, 1, 2}, {{"130", "WN", 2_zl}, {"130", "MA", 2_zl}}, "FS");
    const Zapis deleted = journal().front();
    ASSERT_TRUE(mark_document(book, deleted, true));
    // A wholly deleted document holds no number, so the second one also becomes 1 and all four
    // lines share a key. Restoring the first would mix the two.
    renumber_documents(book, {2025, 3, 1, 1}, RenumberScope::all);
    ASSERT_THAT(column(ZAPISY, &Zapis::pozycja), ElementsAre(1, 1, 1, 1));

    EXPECT_THAT(refusal_text(mark_document(book, deleted, false)),
                testing::AllOf(HasText("pozycję 2025/03/01/000001 zajmuje teraz inny dokument (FS"),
                               HasText("Nie można przywrócić")));
    EXPECT_THAT(column(ZAPISY, &Zapis::deleted), ElementsAre(true, true, false, false));

    // Lines deleted one by one come back with the rest of their own document.
    const RecordNo last = write_document(book, {2025, 3, 2, 1}, {{"130", "WN", 3_zl}, {"130", "MA", 3_zl}}, "FS");
    book.remove(ZAPISY, last - 1);
    ASSERT_TRUE(mark_document(book, book.record(ZAPISY, last - 1).value(), false));
    EXPECT_THAT(column(ZAPISY, &Zapis::deleted), ElementsAre(true, true, false, false, false, false));
}

TEST_F(Renumbering, NumbersADocumentsLinesAndTakesThePointersAlong)
{
    for (const int zapis : {3, 1, 1, 7})
        book.insert(ZAPISY, {2025, 3, 1, 1, zapis});
    for (const int zapis : {1, 3, 7})
        point_at(1, zapis);
    point_at(2, 7);

    renumber_lines(book, {2025, 3, 1, 1});

    // Sorted by number the lines are 1, 1, 3, 7 and become 1 to 4; of the twins the earlier record
    // comes first. The pointer to the other document keeps its 7.
    EXPECT_THAT(column(ZAPISY, &Zapis::zapis), ElementsAre(3, 1, 2, 4));
    for (const auto& pointers :
         {column(ZAP_DOD, &Zapis::zapis), column(NOT_PART, &NotPart::zapis), column(WEZ_PART, &WezPart::zapis)})
        EXPECT_THAT(pointers, ElementsAre(1, 3, 4, 7));
}

TEST_F(Renumbering, NumbersALineDeletedOnItsOwnAmongTheOthersSoThatRestoredItSharesNoNumber)
{
    // The deleted line is counted, so 2, 5, 7 become 1, 2, 3. If it were skipped, the live lines
    // would become 1 and 2, and the restored one would clash at 2.
    const RecordNo deleted = book.insert(ZAPISY, {2025, 3, 1, 1, 2});
    for (const int zapis : {5, 7})
        book.insert(ZAPISY, {2025, 3, 1, 1, zapis});
    book.remove(ZAPISY, deleted);
    for (const int zapis : {2, 5})
        point_at(1, zapis);

    renumber_lines(book, {2025, 3, 1, 1});
    book.restore(ZAPISY, deleted);

    EXPECT_THAT(column(ZAPISY, &Zapis::zapis), ElementsAre(1, 2, 3));
    EXPECT_THAT(column(ZAP_DOD, &Zapis::zapis), ElementsAre(1, 2));
}

TEST_F(Renumbering, MovesAnAccountsLinesAndCompensatingEntriesToALeafOnly)
{
    add_accounts({"201", "201-0001"});
    const Account source = "130"_account;
    const Account target = "201-0001"_account;
    for (const int month : {1, 2, 3})
        document({2025, month, 1, 1});
    book.remove(ZAPISY, 2);
    book.insert(ZAP_DOD, {.konto = source});

    // The source itself, an account with others below it and one missing from the chart are no
    // targets.
    for (const Account& unfit : {source, "201"_account, "999"_account})
        EXPECT_FALSE(move_account_lines(book, source, unfit)) << unfit;
    ASSERT_TRUE(move_account_lines(book, source, target));

    // The February line is deleted and stays on the source account.
    EXPECT_THAT(column(ZAPISY, &Zapis::konto), ElementsAre(target, source, target));
    EXPECT_THAT(column(ZAP_DOD, &Zapis::konto), ElementsAre(target));
}

} // namespace
} // namespace qal
