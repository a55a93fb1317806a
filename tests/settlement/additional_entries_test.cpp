/*
 * Checks the pairs of opposite entries that are written beside the journal for one payment. The
 * fixture posts a payment of 100.00, add_compensating_pair adds its two rows to ZAP_DOD, and the
 * tests read that table back in stored order, whole or as bare amounts. The removal test depends
 * on that order, because it picks its rows by their place.
 */
#include "settlement/additional_entries.h"
#include "settlement_book.h"

namespace qal {
namespace {

using testing::ElementsAre;

class AdditionalEntries : public SettlementBook {
protected:
    // The payment is read back after posting, since the pair is built from the stored line and not
    // from the values typed here.
    AdditionalEntries() { payment = journal(post({.strona = "MA", .kwota = 100_zl, .symbol = "WB"})); }

    std::vector<Amount> entries() const
    {
        std::vector<Amount> amounts;
        for (const Zapis& entry : book.rows(ZAP_DOD).all())
            amounts.push_back(entry.kwota);
        return amounts;
    }

    Zapis payment;
    const SettlementKey moved_to{"FV", "2/25", "2025.01.12"_date};
};

TEST_F(AdditionalEntries, APairCancelsUnderItsKeyUntilOneRowIsGivenAnother)
{
    ASSERT_TRUE(add_compensating_pair(book, SettlementKind::receivables, payment, {moved_to, 40_zl}));

    const std::vector<Zapis> rows = book.rows(ZAP_DOD).all();
    ASSERT_EQ(rows.size(), 2u);
    for (const Zapis& row : rows) {
        EXPECT_EQ(row.strona, Side(Side::ma));
        EXPECT_EQ(SettlementKey::of(row, true), moved_to);
        EXPECT_EQ(row.opis, "zapis kompensujący");
        EXPECT_EQ(row.pozycja, payment.pozycja);
        EXPECT_EQ(row.konto, customer);
        EXPECT_TRUE(row.data.is_empty());
    }
    EXPECT_THAT(entries(), ElementsAre(40_zl, -40_zl));
    EXPECT_TRUE(has_compensating_entries(book, payment));
    // A payable's payments stand on the debit side.
    ASSERT_TRUE(add_compensating_pair(book, SettlementKind::payables, payment, {moved_to, 40_zl}));
    // Four rows are stored by now, and back() is the second row of the payables pair.
    EXPECT_EQ(book.rows(ZAP_DOD).all().back().strona, Side(Side::wn));
    // The pairs balance under their own key and leave the payment's key as it was.
    EXPECT_EQ(total_of(analyse().payments), 100_zl);
}

TEST_F(AdditionalEntries, RefusesAZeroAmountOrALineWithoutItsDocument)
{
    // The field cleared is the line's own document, not the dokument_k of its settlement key.
    Zapis unnamed = payment;
    unnamed.dokument.clear();
    for (const auto& [line, amount] : {std::pair{payment, Amount()}, std::pair{unnamed, 10_zl}}) {
        const auto made = add_compensating_pair(book, SettlementKind::payables, line, {moved_to, amount});
        ASSERT_FALSE(made);
        EXPECT_EQ(made.refusal().text, "Nie mogę zarejestrować takiego zapisu...");
    }
    EXPECT_TRUE(entries().empty());
}

TEST_F(AdditionalEntries, RemovesOnlyTheClickedEntryAndTheOneWrittenWithIt)
{
    // Two equal pairs on one payment: removing one must leave the other.
    for (int pair = 0; pair < 2; ++pair)
        ASSERT_TRUE(add_compensating_pair(book, SettlementKind::receivables, payment, {moved_to, 25_zl}));
    ASSERT_TRUE(add_compensating_pair(book, SettlementKind::receivables, payment, {moved_to, 5_zl}));
    // Read before any removal, in the order 25, -25, 25, -25, 5, -5, so the record numbers can
    // still be used after rows have gone.
    const std::vector<Zapis> rows = book.rows(ZAP_DOD).all();

    // Row 3 is the negative half of the second pair: the partner is found from that half too.
    EXPECT_EQ(remove_compensating_pair(book, rows[3].recno), 2);
    EXPECT_THAT(entries(), ElementsAre(25_zl, -25_zl, 5_zl, -5_zl));
    // The 2 returned here proves that the first call spared row 0, which the equal amounts alone
    // would not show.
    EXPECT_EQ(remove_compensating_pair(book, rows[0].recno), 2);
    EXPECT_THAT(entries(), ElementsAre(5_zl, -5_zl));
    // Row 0 has already gone, so the count is 0 and the call does not fail.
    EXPECT_EQ(remove_compensating_pair(book, rows[0].recno), 0);
}

} // namespace
} // namespace qal
