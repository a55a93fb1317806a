/*
 * Tests the entries of the VAT registers on a book: how they are numbered, stored, refused, moved,
 * deleted, paged, selected and summed. Each `Entries` test starts from the sample registers that
 * `SetUp` adds, puts entries in through `add` or `add_sample`, and reads them back through
 * `find_entry`, the listing or the tables. The tests at the end need no book: they check which
 * markers exclude one another and that the column tables by rate point at the right fields.
 */
#include "ledger/month_close.h"
#include "support/book_test.h"
#include "vat/listing.h"
#include "vat/selection.h"
#include "vat_samples.h"

namespace qal {
namespace {

class Entries : public BookTest {
protected:
    void SetUp() override { add_sample_registers(book); }

    EntryKey add(int rejestr, const QString& dokument, Amount gross = 123.00_zl, Date day = {2025, 3, 10})
    {
        return add_sample(book, sample_entry(rejestr, dokument, gross, day));
    }
    // Edits a copy of the stored entry and hands it in together with the old key, because `edit`
    // may change the key itself. The entry must exist. The user EWA tells a corrected record from
    // one that `sample_author` added.
    Result<EntryKey> correct(const EntryKey& key, const std::function<void(VatEntry&)>& edit)
    {
        VatEntry entry = find_entry(book, key).value();
        edit(entry);
        return correct_entry(book, {"EWA", sample_author.today}, key, entry);
    }
    // `std::invoke` lets `document` be either a pointer to a member or a lambda. The joined string
    // checks contents and order in one comparison.
    template <class List>
    static QString documents(const List& entries, auto document)
    {
        QStringList numbers;
        for (const auto& entry : entries)
            numbers << std::invoke(document, entry);
        return numbers.join(' ');
    }
    QString listed(int rejestr)
    {
        // A null start means the beginning, and 99 is more than any test here lists.
        return documents(EntryListing(book, *find_register(book, rejestr)).after(nullptr, 99), &ListedEntry::dokument);
    }
};

TEST_F(Entries, TakePositionsPerRegisterAndReuseTheLastOne)
{
    EXPECT_EQ(add(1, "a").pozycja, 1);
    EXPECT_EQ(add(2, "b").pozycja, 1);
    const EntryKey second = add(1, "c", 1.00_zl, {2025, 1, 5});
    EXPECT_EQ(second.pozycja, 2);

    delete_entry(book, second);
    // Deleting a second time must do nothing: the two other entries keep their ADRESY rows.
    delete_entry(book, second);
    EXPECT_EQ(book.rows(ADRESY).count(), 2);
    // Position 2 was the last of register 1 and is free again, so the new entry takes 2 and not 3.
    EXPECT_EQ(add(1, "d").pozycja, 2);
}

TEST_F(Entries, AddedToAClosedMonthTakeItsNextNumberAndInAnOpenOneWaitForTheClose)
{
    // March is the book's active month; February has been closed.
    add(1, "a", 1.00_zl, {2025, 2, 3});
    add(1, "b", 1.00_zl, {2025, 2, 4});
    // After this, numbers 1 and 2 of February are taken in register 1.
    number_register_entries(book, {2025, 2});
    const auto number = [&](const EntryKey& key) { return find_entry(book, key).value().licz_porz; };

    // Dated before both others, it still gets 3: a late entry goes behind the numbers already
    // given and does not shift them.
    const EntryKey late = add(1, "c", 1.00_zl, {2025, 2, 1});
    EXPECT_EQ(number(late), 3);
    // Each register counts for itself, and so does each month: register 2 in February and register
    // 1 in December 2024 both begin at 1. An entry of the active month keeps 0.
    EXPECT_EQ(number(add(2, "d", 1.00_zl, {2025, 2, 1})), 1);
    EXPECT_EQ(number(add(1, "e", 1.00_zl, {2024, 12, 30})), 1);
    EXPECT_EQ(number(add(1, "f", 1.00_zl, {2025, 3, 1})), 0);

    // The numbers agree with those that closing the month again would give.
    delete_entry(book, late);
    // Deleting "c" has freed number 3.
    EXPECT_EQ(number(add(1, "g", 1.00_zl, {2025, 2, 5})), 3);
}

TEST_F(Entries, StoreEveryRateAndOnlyTheMarkersOfTheirKind)
{
    VatEntry sale = sample_entry(5, "FS 1", {});
    // The gross is 100 plus the percentage, so each rate yields a net of 100.00 and a VAT equal to
    // its percentage: 124 at 24 percent gives 100.00 and 24.00. An untaxed rate keeps the whole
    // 100.00 as net.
    for (Rate rate : all_rates)
        sale.amounts += at_one_rate(Amount::whole(100 + percent(rate)), rate);
    // `mk` is ticked here on purpose although a sale does not keep it; below it must be missing
    // from the stored entry.
    for (Marker marker : {Marker::gtu_06, Marker::korektapod, Marker::mk, Marker::ue, Marker::ro, Marker::fp})
        sale.markers.tick(marker);
    sale.link = {2025, 3, 7, 12};
    // Stored without its hyphens but with the country prefix, both in the entry and on the
    // contractor's card.
    sale.contractor.nip = "PL123-456-78-90";
    const EntryKey key = add_sample(book, sale);

    const Sprzedaz row = book.rows(R_SPRZED).first().value();
    EXPECT_EQ(row.vat_24, 24.00_zl);
    EXPECT_EQ(row.vat_2, 2.00_zl);
    EXPECT_EQ(row.netto_np, 100.00_zl);
    EXPECT_EQ(row.status + row.gtu_06 + row.gtu_07 + row.korektapod + row.ro + row.fp + row.sw, "UTNTNT");
    EXPECT_EQ(row.data_zapl, row.data_sp);
    EXPECT_EQ(fun_isrej(book, {2025, 3, 7, 12}), "S");

    const VatEntry stored = find_entry(book, key).value();
    EXPECT_EQ(stored.amounts, sale.amounts);
    EXPECT_FALSE(stored.markers.has(Marker::mk));
    EXPECT_EQ(stored.contractor.nip, "PL1234567890");
    EXPECT_EQ(book.rows(ADR_KNT).first()->nip, "PL1234567890");
}

TEST_F(Entries, AreRefusedWithoutATrace)
{
    // Register 9 exists but has a type that the program does not know; register 0, used below,
    // does not exist.
    book.insert(REJESTRY, {9, "Bez typu", "X"});
    const EntryKey stored = add(1, "a");
    const struct {
        std::function<void(VatEntry&)> spoil;
        const char* when_added;
        // Cases that give one text expect the same refusal from adding and correcting; the last
        // three differ.
        const char* when_corrected = when_added;
    } cases[] = {
        {[](VatEntry& entry) { entry.period.month = 13; }, "Określ do jakiego"},
        {[](VatEntry& entry) { entry.period.year = 2027; }, "Określ do jakiego"},
        {[](VatEntry& entry) { entry.data = {}; }, "Daty muszą"},
        {[](VatEntry& entry) { entry.register_date = "2021.12.31"_date; }, "Daty muszą"},
        {[](VatEntry& entry) { entry.amounts.gross += 0.01_zl; }, "Netto plus VAT"},
        {[](VatEntry& entry) { entry.key.rejestr = 0; }, "(numer rejestru)", "Nieznany typ"},
        {[](VatEntry& entry) { entry.key.rejestr = 9; }, "(typ rejestru)", "Nieznany typ"},
        {[](VatEntry& entry) { entry.key.rejestr = 5; }, "(numer rejestru)", "tego samego rodzaju"},
    };
    for (const auto& each : cases) {
        // A fresh entry for each case, so that one fault at a time is tested. One cent more on the
        // gross, for example, makes 123.01 against 100.00 plus 23.00.
        VatEntry entry = sample_entry(1, "zły", 123.00_zl);
        each.spoil(entry);
        EXPECT_THAT(add_entry(book, sample_author, entry).refusal().text, HasText(each.when_added));
        EXPECT_THAT(correct_entry(book, sample_author, stored, entry).refusal().text, HasText(each.when_corrected));
    }
    // Had a refused call written anything, the listing or the ADRESY count would show it.
    EXPECT_EQ(listed(1), "a");
    EXPECT_EQ(book.rows(ADRESY).count(), 1);
}

TEST_F(Entries, MoveWithTheirContractorTimeLinkAndRecord)
{
    VatEntry entry = sample_entry(1, "a", 123.00_zl);
    entry.link = {2025, 3, 1, 4};
    const EntryKey old_key = add_sample(book, entry);
    add(2, "b");
    // A number no new entry would get here, so finding 7 after the move proves that it was carried
    // along.
    book.set(book.rows(R_ZAKUP), &Zakup::licz_porz, 7);

    const EntryKey key = *correct(old_key, [](VatEntry& moved) { moved.key.rejestr = 2; });
    // "b" already holds position 1 of register 2, so the moved entry gets 2. It keeps its
    // `time_rej`, and the listing shows it before "b".
    EXPECT_EQ(key, (EntryKey{RegisterKind::purchases, 2, 2, old_key.time_rej}));
    const VatEntry moved = find_entry(book, key).value();
    EXPECT_EQ(moved.link, entry.link);
    EXPECT_EQ(moved.licz_porz, 7);
    EXPECT_EQ(moved.contractor.nip, entry.contractor.nip);
    EXPECT_EQ(listed(2), "a b");
    EXPECT_EQ(book.rows(R_ZAKUP).first()->user, "EWA");

    // The old key no longer leads to an entry, so a second correction with it is refused.
    EXPECT_EQ(correct_entry(book, sample_author, old_key, entry).refusal(), entry_is_gone());
    // One row for each entry: the move left no contractor row behind under the old key.
    EXPECT_EQ(book.rows(ADRESY).count(), 2);
}

TEST_F(Entries, ChangeAContractorCardOnlyWhenCorrectedWithItsNip)
{
    book.insert(ADR_KNT, {.nazwa_1 = "Bez NIP"});
    // Carries the NIP of the sample entries, so their corrections reach this card; the card
    // without a NIP must stay as it is.
    book.insert(ADR_KNT, {.nazwa_1 = "Stara nazwa", .nip = "5250002222", .nip_0 = "5250002222"});
    const auto names = [&] { return documents(book.rows(ADR_KNT).all(), &AdrKnt::nazwa_1); };

    const EntryKey key = add(1, "a");
    // Adding an entry leaves the existing card's name alone; only the correction below changes it.
    EXPECT_EQ(names(), "Bez NIP Stara nazwa");
    ASSERT_TRUE(correct(key, [](VatEntry& entry) { entry.contractor.nazwa_1 = "Nowa"; }));
    EXPECT_EQ(names(), "Bez NIP Nowa");
    // A NIP of "-" has no digits to find a card by, so none is changed and none is made.
    ASSERT_TRUE(correct(key, [](VatEntry& entry) { entry.contractor = {.nip = "-", .nazwa_1 = "Paragon"}; }));
    EXPECT_EQ(names(), "Bez NIP Nowa");
    // No card has the NIP 111, so the correction makes one, which belongs to no account yet.
    ASSERT_TRUE(correct(key, [](VatEntry& entry) { entry.contractor = {.nip = "111", .nazwa_1 = "Trzecia"}; }));
    EXPECT_EQ(book.rows(ADR_KNT).last()->konto, Account::none());

    EXPECT_FALSE(card_of_account(book, Account::none()));
    // A prefix without digits finds nothing, though every card would begin with an empty one.
    // "525-0" is looked up as 5250.
    EXPECT_FALSE(card_by_nip_prefix(book, " -"));
    EXPECT_EQ(card_by_nip_prefix(book, "525-0").value().nazwa_1, "Nowa");
}

TEST_F(Entries, AreDeletedByPeriodAndKeepTheirRegisterFromDeletion)
{
    // The days lie on both sides of each end of the range November 2024 to February 2025.
    for (Date day : {Date(2024, 10, 31), Date(2024, 11, 1), Date(2025, 2, 28), Date(2025, 3, 1)})
        add(1, day.text(), 1.00_zl, day);
    add(2, "inny", 1.00_zl, {2025, 1, 1});

    // This range ends before it begins and must delete nothing.
    delete_entries(book, *find_register(book, 1), {2025, 3}, {2024, 10});
    // Crosses the turn of the year and includes both end months, so 1 November and 28 February go.
    delete_entries(book, *find_register(book, 1), {2024, 11}, {2025, 2});
    EXPECT_EQ(listed(1), "2024.10.31 2025.03.01");
    EXPECT_EQ(book.rows(ADRESY).count(), 3);
    // Register 2 still holds "inny" and is refused; register 3 is empty and can go, which leaves
    // three.
    EXPECT_FALSE(delete_register(book, 2));
    EXPECT_TRUE(delete_register(book, 3));
    EXPECT_EQ(list_registers(book).size(), 3);
}

TEST_F(Entries, ArePagedBothWaysEvenWithinOneDay)
{
    for (const char* number : {"a", "b", "c", "d"})
        add(1, number);
    add(1, "luty", 1.00_zl, {2025, 2, 1});
    const EntryListing listing(book, *find_register(book, 1));

    // The listing runs luty, a, b, c, d, so the third entry is "b". The four of March share one
    // day, so the date alone could not tell where the next page begins.
    const ListedEntry b = listing.after(nullptr, 3).back();
    EXPECT_EQ(documents(listing.after(&b, 9), &ListedEntry::dokument), "c d");
    // Entries before a place still come in listing order, not reversed; without a place they are
    // the last ones of the listing.
    EXPECT_EQ(documents(listing.before(&b, 9), &ListedEntry::dokument), "luty a");
    EXPECT_EQ(documents(listing.before(nullptr, 2), &ListedEntry::dokument), "c d");
}

TEST_F(Entries, AreSelectedByMonthsDatesAndNipAndWithdrawnVatChangesSign)
{
    add(1, "marzec");
    add(1, "dawny", 246.00_zl, {2024, 3, 1});
    add(1, "luty", 123.00_zl, {2025, 2, 1});
    // Lies in March but after `sample_author.today`, so only the day ranges keep it out.
    add(1, "jutro", 123.00_zl, {2025, 3, 15});
    VatEntry other = sample_entry(1, "obcy", 123.00_zl);
    other.contractor.nip = "PL5250002222";
    add_sample(book, other);
    add(3, "wycofany");

    const DayRange so_far{{}, sample_author.today};
    const EntrySelection march{.month = Month{2025, 3}, .document_dates = so_far, .register_dates = so_far};
    const auto selected = [&](const EntrySelection& selection) {
        return documents(select_entries(book, *find_register(book, 1), selection),
                         [](const PrintedEntry& printed) { return printed.entry.dokument; });
    };
    // `month` names one month of one year, which leaves out the entry of March 2024. `months`
    // below takes March of any year, and there the NIP leaves out "obcy".
    EXPECT_EQ(selected(march), "marzec obcy");
    EXPECT_EQ(selected({.months = {3}, .document_dates = so_far, .register_dates = so_far, .nip = "525 000 2222"}),
              "marzec dawny");
    // With neither months nor register dates, nothing is selected rather than everything.
    EXPECT_EQ(selected({.document_dates = so_far}), "");

    const auto sums = sum_registers(book, RegisterKind::purchases, march);
    ASSERT_EQ(sums.size(), 3);
    // Two entries of 123.00 make 246.00. Register 2 has no entries but still gets its line of
    // zeros.
    EXPECT_EQ(sums[0].amounts, at_one_rate(246.00_zl, Rate::p23));
    EXPECT_EQ(sums[1].amounts, VatAmounts());
    EXPECT_EQ(sums[2].amounts.gross, 123.00_zl);
    // In register 3 net and VAT count as negative, while the gross stays at 123.00.
    EXPECT_EQ(sums[2].amounts[Rate::p23], (NetAndVat{-100.00_zl, -23.00_zl}));
}

// The order of ticking decides: a later marker can remove an earlier one, not the reverse. After
// `ue`, `mar` stands alone; after `mar`, `ue` joins it and both stay.
TEST(Markers, ExcludeOneAnotherOneWay)
{
    using enum Marker;
    const struct {
        std::vector<Marker> ticked;
        std::vector<Marker> left;
    } cases[] = {
        {{ue, zag}, {zag}},         {{ue, mar}, {mar}},     {{mar, ue}, {mar, ue}},
        {{zag, usl}, {usl}},        {{ue, poj}, {poj, ue}}, {{est, usl, mpp, zag, k_47, k_48}, {mpp, k_48}},
        {{k_49, est}, {est, k_49}}, {{mk, wew}, {wew}},
    };
    for (const auto& each : cases) {
        Markers markers;
        for (Marker marker : each.ticked)
            markers.tick(marker);
        std::vector<Marker> left;
        // Collects in the order of the enum, not of ticking, so {ue, poj} is expected as {poj,
        // ue}. The loop ends at `zag`; a marker placed after it would go unseen.
        for (int index = 0; index <= static_cast<int>(zag); ++index)
            if (markers.has(Marker(index)))
                left.push_back(Marker(index));
        EXPECT_EQ(left, each.left);
    }
}

// The tables are read by the index of a rate, so two swapped columns would book amounts under a
// wrong rate. Comparing each field's name with the rate's key catches that. Untaxed rates have
// only a net column to check.
template <class Row>
void expect_fields_named_by_rate()
{
    for (Rate rate : all_rates) {
        SCOPED_TRACE(qPrintable(rate_key(rate)));
        EXPECT_EQ(field_of(netto_by_rate<Row>[index_of(rate)]).name, "netto_" + rate_key(rate));
        if (is_taxed(rate)) {
            EXPECT_EQ(field_of(vat_by_rate<Row>[index_of(rate)]).name, "vat_" + rate_key(rate));
        }
    }
}

TEST(RateFields, NameTheirRate)
{
    expect_fields_named_by_rate<Zakup>();
    expect_fields_named_by_rate<Sprzedaz>();
}

} // namespace
} // namespace qal
