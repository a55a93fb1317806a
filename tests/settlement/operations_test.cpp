/*
 * Tests the actions on an analysed account: connecting charges with payments, moving a row to the
 * other list and changing a key. Each action works from lists read earlier, writes to the journal
 * and brings the lists up to date, so rows may have changed in between. Several tests therefore
 * let a second process or a second Book alter the journal after the analysis. They expect a
 * refusal that leaves the journal as it stood.
 */
#include "platform/values/error.h"
#include "settlement/operations.h"
#include "settlement_book.h"
#include "support/outside.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Operations : public SettlementBook {
protected:
    // Invoices are keyed FV and payments WB, so the two do not pair by themselves, even under the
    // same number.
    RecordNo invoice(Amount amount, const QString& number)
    {
        return post({.strona = "WN", .kwota = amount, .symbol_k = "FV", .dokument_k = number});
    }
    RecordNo payment(Amount amount, const QString& number)
    {
        return post({.strona = "MA", .kwota = amount, .symbol_k = "WB", .dokument_k = number, .symbol = "WB"});
    }
    const SettlementKey typed{"FV", "7/25", "2025.02.01"_date};
};

TEST_F(Operations, ConnectsMarkedInvoicesWithTheCurrentPaymentAndSettlesThem)
{
    const RecordNo first = invoice(300_zl, "1");
    const RecordNo second = invoice(200_zl, "2");
    invoice(50_zl, "3");
    const RecordNo paid = payment(500_zl, "x");
    AccountSettlement lists = analyse();
    // Marked rows take precedence over the current one. The 50.00 charge is current but unmarked,
    // so it stays out and the sums agree: 300 + 200 = 500.
    const ChosenRows chosen{.marked_charges = {0, 1}, .current_charge = 2, .current_payment = 0};

    const auto sums = check_connection(lists, chosen);
    ASSERT_TRUE(sums);
    EXPECT_TRUE(sums->agree());
    // The key offered is that of the first marked charge.
    EXPECT_EQ(key_to_offer(lists, chosen), (SettlementKey{"FV", "1", "2025.01.10"_date}));

    stamp.time = "2025.04.03 09:00:00"_time;
    // connect changes the lists too: the settled rows leave them, and the 50.00 charge is what
    // remains.
    ASSERT_TRUE(connect(book, stamp, lists, chosen, typed));

    EXPECT_THAT(records_of(lists.charges), testing::SizeIs(1));
    EXPECT_THAT(lists.payments, IsEmpty());
    for (const RecordNo record : {first, second, paid}) {
        EXPECT_EQ(SettlementKey::of(journal(record), true), typed);
        EXPECT_EQ(journal(record).rozlicz, SettledMark::settled);
        EXPECT_EQ(journal(record).time_upd, stamp.time);
    }
}

TEST_F(Operations, TellsTheDifferenceOfSumsThatDisagreeAndRefusesWithoutRows)
{
    invoice(300_zl, "1");
    invoice(200_zl, "2");
    payment(450_zl, "x");
    const AccountSettlement lists = analyse();

    // Sums that differ are no refusal. The result carries the difference, 500 - 450 = 50, for the
    // question to the user.
    const auto sums = check_connection(lists, {.marked_charges = {0, 1}, .current_payment = 0});
    ASSERT_TRUE(sums);
    EXPECT_FALSE(sums->agree());
    EXPECT_EQ(sums->question_title(), "Jesteś pewien?!...  Róźnica wynosi: 50.00");

    // A charge alone has nothing to be connected with, and this is refused before any sum is
    // compared.
    const auto none = check_connection(lists, {.current_charge = 0});
    ASSERT_FALSE(none);
    EXPECT_EQ(none.refusal().text, "Nie bardzo mam co połączyć...");
}

TEST_F(Operations, ChangesNothingForAKeyWithoutASymbol)
{
    const RecordNo record = invoice(300_zl, "1");
    payment(300_zl, "x");
    AccountSettlement lists = analyse();

    // The key is checked before anything is written, so both the journal row and the lists keep
    // their state.
    EXPECT_FALSE(connect(book, stamp, lists, {.current_charge = 0, .current_payment = 0}, {"", "9", {}}));
    EXPECT_EQ(journal(record).dokument_k, "1");
    EXPECT_EQ(lists.charges.size(), 1);
}

TEST_F(Operations, ConnectsAllTheRowsOrNone)
{
    const RecordNo record = invoice(300_zl, "1");
    const RecordNo gone = payment(300_zl, "x");
    AccountSettlement lists = analyse();
    // The payment is deleted behind the back of the lists, which still show it.
    book.sql("DELETE FROM ZAPISY WHERE recno=?", whole(gone)).run();

    EXPECT_THAT(refusal_text(connect(book, stamp, lists, {.current_charge = 0, .current_payment = 0}, typed)),
                HasText("w międzyczasie"));
    // The invoice itself could have been written. Its old key and empty time show that the failure
    // on the payment undid or prevented that half.
    EXPECT_EQ(journal(record).dokument_k, "1");
    EXPECT_EQ(journal(record).time_upd, DateTime());
}

TEST_F(Operations, WritesNothingFromListsWhoseRowsAnotherCopyHasChangedSince)
{
    const RecordNo charge = invoice(300_zl, "1");
    const RecordNo first = payment(300_zl, "x");
    const RecordNo second = payment(300_zl, "y");
    const RecordNo third = payment(300_zl, "z");
    // Read before the other copy acts, so these lists still show all four rows as open.
    AccountSettlement older = analyse();
    OtherProcess copy([&](const auto& stand_still) {
        Book its_book(book.folder());
        // The other copy makes its own analysis of the same folder, settles the charge with the
        // first payment and removes the second. The third payment is left untouched.
        AccountSettlement its_lists = analyse_account(its_book, stamp, SettlementRules(settings), {}, customer);
        if (!connect(its_book, stamp, its_lists, {.current_charge = 0, .current_payment = 0}, typed))
            throw std::runtime_error("the other copy connected nothing");
        its_book.remove(ZAPISY, second);
        stand_still();
    });
    // Deleted rows are included, so the comparison below would also notice a row brought back or
    // removed by a refused action.
    const std::vector<Zapis> after_the_other = book.rows(ZAPISY).with_deleted().all();
    ASSERT_TRUE(journal(charge).rozlicz.is_settled());

    const SettlementKey another{"FV", "8/25", {}};
    // The third payment is unchanged; the refusal comes from the charge, which the other copy has
    // settled under another key.
    EXPECT_THAT(refusal_text(connect(book, stamp, older, {.current_charge = 0, .current_payment = 2}, another)),
                HasText("Zapisy zmienił w międzyczasie inny użytkownik"));
    EXPECT_THAT(refusal_text(move_to_other_list(book, stamp, older, List::charges, 0)), HasText("w międzyczasie"));
    // Index 1 is the payment that the other copy removed.
    EXPECT_THAT(refusal_text(change_key(book, older, List::payments, 1, another)), HasText("w międzyczasie"));

    EXPECT_EQ(book.rows(ZAPISY).with_deleted().all(), after_the_other);
    EXPECT_EQ(SettlementKey::of(journal(first), true), typed);
    // A refused action leaves the old lists alone as well, in their order and with their old keys.
    ASSERT_THAT(records_of(older.charges), ElementsAre(charge));
    EXPECT_EQ(older.charges[0].line.dokument_k, "1");
    EXPECT_THAT(records_of(older.payments), ElementsAre(first, second, third));
    // Read again, the lists show what the other copy did, and act.
    AccountSettlement again = analyse();
    // The settled pair and the removed row are gone from the fresh lists, so index 0 is now the
    // third payment.
    ASSERT_THAT(records_of(again.payments), ElementsAre(third));
    ASSERT_TRUE(change_key(book, again, List::payments, 0, another));
    EXPECT_EQ(journal(third).dokument_k, "8/25");
}

TEST_F(Operations, RefusesAConnectionWhosePairingWouldCountARowThatAnotherCopyHasReKeyed)
{
    const RecordNo charge = invoice(100_zl, "1");
    // This payment already has the invoice's key and pays part of it, so the pairing counts it
    // although it is not among the chosen rows.
    const RecordNo part = post({.strona = "MA", .kwota = 60_zl, .dokument_k = "1", .symbol = "WB"});
    const RecordNo rest = payment(40_zl, "r");
    AccountSettlement lists = analyse();
    Book other_copy(book.folder());
    // Just the document number of the key is written, which takes the 60.00 away from the invoice
    // in the journal but not in the lists.
    other_copy.update(ZAPISY, Zapis{.dokument_k = "2", .recno = part}, &Zapis::dokument_k);

    // In the lists 100 would now equal 60 + 40, and all three lines would be stamped as settled.
    const ChosenRows chosen{.current_charge = 0, .current_payment = 1};
    EXPECT_THAT(refusal_text(connect(book, stamp, lists, chosen, key_to_offer(lists, chosen))),
                HasText("w międzyczasie"));
    // Checking the two chosen rows would not be enough, as neither has changed. The refusal must
    // come from the third row of the key.
    EXPECT_TRUE(journal(charge).rozlicz.is_empty());
    EXPECT_EQ(journal(rest).dokument_k, "r");
}

TEST_F(Operations, RefusesAnActionWhosePairingWouldSettleAKeyTypedEarlierWhoseChargeAnotherCopyHasTaken)
{
    invoice(300_zl, "1");
    const RecordNo paid = payment(300_zl, "x");
    payment(300_zl, "y");
    const RecordNo other_charge = invoice(100_zl, "2");
    const RecordNo other_payment = payment(100_zl, "z");
    AccountSettlement lists = analyse();
    // The other copy connects the 300.00 invoice with the second payment under a key of its own.
    // The first payment is not touched, so the change of its key below still succeeds.
    OtherProcess copy([&](const auto& stand_still) {
        Book its_book(book.folder());
        AccountSettlement its_lists = analyse_account(its_book, stamp, SettlementRules(settings), {}, customer);
        if (!connect(its_book, stamp, its_lists, {.current_charge = 0, .current_payment = 1}, {"FV", "8/25", {}}))
            throw std::runtime_error("the other copy connected nothing");
        stand_still();
    });
    // "T" gives the payment the invoice's key as the lists show it; no pairing follows, so the key now balances there.
    ASSERT_EQ(*change_key(book, lists, List::payments, 0, lists.charges[0].key), 0);

    // Both actions concern the 100.00 rows, which nobody has changed, but each is followed by a
    // pairing of the whole lists. That pairing would settle the first payment against an invoice
    // no longer under that key. Each action starts from its own copy of the lists.
    for (const List from : {List::payments, List::charges}) {
        AccountSettlement older = lists;
        const Result<> acted = from == List::charges
                                   ? connect(book, stamp, older, {.current_charge = 1, .current_payment = 2}, typed)
                                   : move_to_other_list(book, stamp, older, List::payments, 2);
        EXPECT_THAT(refusal_text(acted), HasText("w międzyczasie"));
    }
    // Neither the stale key nor the rows of the action itself may be written.
    EXPECT_TRUE(journal(paid).rozlicz.is_empty());
    EXPECT_EQ(journal(other_charge).dokument_k, "2");
    EXPECT_EQ(journal(other_payment).stat_roz, SettlementRole());
}

TEST_F(Operations, MovesAPaymentToTheChargesForGood)
{
    invoice(100_zl, "1");
    const RecordNo refund = payment(40_zl, "r");
    AccountSettlement lists = analyse();

    ASSERT_TRUE(move_to_other_list(book, stamp, lists, List::payments, 0));

    EXPECT_EQ(journal(refund).stat_roz, SettlementRole::charge);
    // The move changes the row's role without stamping its time, unlike connect.
    EXPECT_EQ(journal(refund).time_upd, DateTime());
    EXPECT_THAT(records_of(lists.charges), testing::Contains(refund));
    // A new analysis shows that the role is read from the journal and does not live in the lists
    // alone.
    const AccountSettlement again = analyse();
    const auto moved = std::ranges::find(again.charges, refund, [](const auto& item) { return item.line.recno; });
    ASSERT_NE(moved, again.charges.end());
    // The credit of 40.00 now stands among the charges as a debit of -40.00, so it lowers what is
    // owed.
    EXPECT_EQ(moved->line.kwota, -40_zl);
    EXPECT_EQ(moved->line.strona, Side::wn);
}

TEST_F(Operations, ChangesAKeyAsTypedWithoutStampOrPairing)
{
    const RecordNo record = invoice(100_zl, "1");
    const RecordNo other = invoice(100_zl, "0");
    payment(100_zl, "1");
    AccountSettlement lists = analyse();
    // The lists are sorted by key, not by posting: document 0 comes before 1, so the row to change
    // has index 1.
    ASSERT_THAT(records_of(lists.charges), ElementsAre(other, record));

    const auto place = change_key(book, lists, List::charges, 1, {"WB", "1", {}});

    EXPECT_EQ(*place, 0); // a key without a date comes first
    EXPECT_EQ(SettlementKey::of(journal(record), true), (SettlementKey{"WB", "1", {}}));
    EXPECT_EQ(journal(record).time_upd, DateTime());
    EXPECT_EQ(lists.charges.size(), 2);
    // The list holds one payment, so index 5 names no row and the call is refused.
    EXPECT_FALSE(change_key(book, lists, List::payments, 5, {}));
}

} // namespace
} // namespace qal
