/*
 * Stores contractor cards and reads them back to check that nip_0, the tax number without its
 * separators, follows nip when a card is added, changed or copied.
 */
#include "shell/contractor_cards.h"

#include "ledger/accounts.h"
#include "support/book_test.h"

namespace qal {
namespace {

using ContractorCards = BookTest;

TEST_F(ContractorCards, KeepTheSoughtTaxNumberInStepWhenAddedAndWhenChanged)
{
    const Account account("201-0001-000001");
    Transaction transaction = book.write();
    store_card(book, {.konto = account, .nazwa_1 = "Hurtownia", .nip = "PL 123-456-78-90"});
    AdrKnt card = find_card(book, account).value();
    EXPECT_EQ(card.nip_0, "PL1234567890");

    card.nip = "987-654-32-10";
    // The stale value must not reach the book: storing the card derives nip_0 from the new nip.
    card.nip_0 = "stale";
    store_card(book, card);
    transaction.commit();
    EXPECT_EQ(find_card(book, account)->nip_0, "9876543210");
    EXPECT_EQ(book.rows(ADR_KNT).all().size(), 1U);
}

TEST_F(ContractorCards, KeepTheWholeSoughtTaxNumberWhenACardWhoseNumberWasCutIsWrittenAgain)
{
    const Account account("201-0001-000001");
    Transaction transaction = book.write();
    store_card(book, {.konto = account, .nip = "PL123-456-78-90"});
    AdrKnt card = find_card(book, account).value();
    // The field keeps 14 of the 15 characters typed, so the last digit survives only in nip_0.
    // Deriving nip_0 again from the cut text would give PL123456789.
    ASSERT_EQ(card.nip, "PL123-456-78-9");
    card.bank_3 = "11 1020";
    store_card(book, card);
    EXPECT_EQ(find_card(book, account)->nip_0, "PL1234567890");
    EXPECT_TRUE(nip_in_step(*find_card(book, account)));

    // A copy of the card into another book keeps it too; a number typed anew is its own again.
    card = find_card(book, account).value();
    // With recno zero and another account the card becomes a new row and leaves the first one
    // alone.
    card.recno = 0;
    card.konto = Account("201-0001-000002");
    store_card(book, card);
    EXPECT_EQ(find_card(book, card.konto)->nip_0, "PL1234567890");
    card = find_card(book, account).value();
    card.nip = "PL123-456-78";
    store_card(book, card);
    transaction.commit();
    EXPECT_EQ(find_card(book, account)->nip_0, "PL12345678");
}

} // namespace
} // namespace qal
