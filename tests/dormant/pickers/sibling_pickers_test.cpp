/*
 * Checks the category and account lookups behind the pickers without opening a window. The tests
 * put raw rows into a FamilyStore in a temporary directory, call one function of
 * sibling_pickers.h, and compare its result with figures worked out by hand from those rows.
 * Saving returns either the stored category or a refusal carrying a text and a field, so both
 * outcomes are read from the same result. Rows become part of the store on commit, which is why
 * each block of inserts ends with one before the lookup runs.
 */
#include "dormant/pickers/sibling_pickers.h"

#include "support/values.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace qal {
namespace {

using testing::ElementsAre;

class SiblingPickers : public testing::Test {
protected:
    // Inserts one category per pair, with code "K" plus the number and a date of 2 January 2025,
    // and removes it again when the flag is true. Insertion and removal share one transaction, so
    // a removed row still went through the table and can count towards the next number.
    static void store_categories(FamilyStore& store, std::initializer_list<std::pair<int, bool>> numbers_deleted)
    {
        Transaction transaction = store.write();
        for (const auto& [number, deleted] : numbers_deleted) {
            const RecordNo recno = store.insert(
                KNOT, {.kontr_kat = "K" + QString::number(number), .kontr_nr = number, .kontr_dt = Date(2025, 1, 2)});
            if (deleted)
                store.remove(KNOT, recno);
        }
        transaction.commit();
    }

    QTemporaryDir root;
    FamilyStore store{root.path()};
    // Differs from the date that store_categories writes, so a test can tell a newly dated
    // category from one that kept its date.
    const Date today{2025, 3, 14};
};

TEST_F(SiblingPickers, ANewCategoryTakesTheNextNumberCountingDeletedRows)
{
    struct Case {
        std::initializer_list<std::pair<int, bool>> stored;
        int expected;
    };
    // The second case stores ten rows, four of them deleted, with 7 as the highest number: the
    // answer is 11, so neither the highest number nor the six live rows decide it. The third
    // stores three rows with 12 as the highest, and there the number does decide: 13.
    for (const Case& example : {Case{{}, 1},
                                Case{{{7, false},
                                      {1, true},
                                      {2, true},
                                      {3, false},
                                      {4, false},
                                      {5, true},
                                      {6, false},
                                      {1, false},
                                      {2, false},
                                      {3, true}},
                                     11},
                                Case{{{12, false}, {3, true}, {4, false}}, 13}}) {
        // Each case needs an empty store of its own, as rows left by an earlier case would raise
        // the next number.
        QTemporaryDir other;
        FamilyStore fresh(other.path());
        store_categories(fresh, example.stored);
        const auto saved = save_category(fresh, {.kontr_kat = "NOWA"}, today);
        ASSERT_TRUE(saved) << example.expected;
        EXPECT_EQ(saved->kontr_nr, example.expected);
        EXPECT_EQ(saved->kontr_dt, today);
    }
}

TEST_F(SiblingPickers, ACodeIsRefusedWhenBlankHoldingABlankOrAnothersAndTrailingBlanksDoNotCount)
{
    store_categories(store, {{1, false}, {2, false}});
    // Ordered by number, the front row is category 1 with code K1, so in the list below K2 belongs
    // to the other category.
    const RecordNo first = contract_categories(store, CategoryOrder::number).front().recno;
    for (const auto& [code, refusal] :
         {std::pair("", "nie może być pusty"), std::pair("   ", "nie może być pusty"),
          std::pair("A B", "nie może być pusty ani zawierać spacji"), std::pair(" AB", "zawierać spacji"),
          std::pair("K2", "powinien być unikatowy"), std::pair("K2     ", "powinien być unikatowy")}) {
        const auto saved = save_category(store, {.recno = first, .kontr_kat = code}, today);
        ASSERT_FALSE(saved) << code;
        EXPECT_THAT(saved.refusal().text.toStdString(), testing::HasSubstr(refusal));
        EXPECT_EQ(saved.refusal().field, RefusedField(&CategoryEdit::kontr_kat));
    }
    // A short code read back padded, and one of seven characters, are kept under the category's own number.
    for (const char* code : {"K1     ", "ABCDEFG"}) {
        // The edit carries no number or date. Both come back from the stored row, so the date
        // stays 2 January although today is 14 March. The padded "K1     " does not clash, because
        // the row that holds K1 is the one being edited.
        const auto saved = save_category(store, {.recno = first, .kontr_kat = code, .kontr_opis = "Umowy"}, today);
        ASSERT_TRUE(saved) << code;
        EXPECT_EQ(saved->kontr_nr, 1);
        EXPECT_EQ(saved->kontr_dt, Date(2025, 1, 2));
    }
    // Two rows as at the start: the refused codes added nothing and the accepted ones changed the
    // existing row.
    EXPECT_EQ(store.rows(KNOT).count(), 2);
}

TEST_F(SiblingPickers, TheWarehouseSumsAGoodsItemsPositiveStockPerCategoryInTheOrderMet)
{
    {
        Transaction transaction = store.write();
        // For goods 5, A gives 5 + 3 = 8 and B gives 2. C with 0 and D with -1 must not appear,
        // and the 100 of goods 6 must not leak into A.
        for (const auto& [goods, category, stock] :
             {std::tuple(5, "A", 5), std::tuple(5, "B", 2), std::tuple(6, "A", 100), std::tuple(5, "C", 0),
              std::tuple(5, "A", 3), std::tuple(5, "D", -1)})
            store.insert(DSP, {.indeks = goods, .stan = Quantity::whole(stock), .kontr_kat = category});
        transaction.commit();
    }
    const auto sums = category_stock(store, "HOB", 5);
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0].kontr_kat + sums[0].stan.text() + sums[1].kontr_kat + sums[1].stan.text(), "A8.000B2.000");
    // The second argument matters as well: goods 5 has stock, yet "QAL" gets an empty list.
    EXPECT_TRUE(category_stock(store, "QAL", 5).empty());
    EXPECT_TRUE(category_stock(store, "HOB", 0).empty());
}

TEST_F(SiblingPickers, TheAccountLevelsNarrowAroundTheCurrentAccount)
{
    {
        Transaction transaction = store.write();
        for (const char* account : {"201-0000-000000", "201-0001-000000", "201-0001-000005", "201-0001-000006",
                                    "201-0002-000000", "201-0002-000001", "202-0000-000000", "202-0001-000000"})
            store.insert(KNTS, {.konto = account});
        transaction.commit();
    }
    const auto accounts = [&](int level) {
        QStringList numbers;
        for (const ChartCopy& account : accounts_at_level(store, level, "201-0001-000005"))
            numbers << account.konto;
        return numbers.join(' ');
    };
    // Level 1 gives the accounts whose two later groups are zero. Level 2 keeps to 201, the
    // current account's first group, and level 3 to 201-0001. In both, the parent account heads
    // its list.
    EXPECT_EQ(accounts(1), "201-0000-000000 202-0000-000000");
    EXPECT_EQ(accounts(2), "201-0000-000000 201-0001-000000 201-0002-000000");
    EXPECT_EQ(accounts(3), "201-0001-000000 201-0001-000005 201-0001-000006");
    // Seven separators mean eight accounts, so level 0 lists the whole chart.
    EXPECT_EQ(accounts(0).count(' '), 7);
    EXPECT_EQ(indented_account({.konto = "201-0001-000005", .lev = "3"}), "            201-0001-000005");
}

} // namespace
} // namespace qal
