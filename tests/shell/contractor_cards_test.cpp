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
    card.nip_0 = "stale";
    store_card(book, card);
    transaction.commit();
    EXPECT_EQ(find_card(book, account)->nip_0, "9876543210");
    EXPECT_EQ(book.rows(ADR_KNT).all().size(), 1U);
}

} // namespace
} // namespace qal
