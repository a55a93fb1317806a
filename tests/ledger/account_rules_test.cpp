/*
 * Checks the ledger's rules on accounts by calling its functions directly on a small book and on
 * DBF tables written to a temporary folder. The first tests cover who sees an account,
 * counter-accounts, the account card with its entries, and the link between accounts and
 * contractor cards. Later ones cover deletion, then the reading of chart files and sibling
 * programs' tables. The reading tests keep two outcomes apart: a missing table gives an empty
 * result, while a damaged one gives a refusal that names the file and the record.
 */
#include "ledger/account_card.h"
#include "ledger/account_deletion.h"
#include "ledger/account_helpers.h"
#include "ledger/chart_file.h"
#include "ledger/contractor_differences.h"
#include "ledger/contractor_link.h"
#include "ledger/sibling_register.h"
#include "ledger/symbols.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "shell/account_mask.h"
#include "shell/settings/general_settings.h"
#include "shell/settings/root_settings.h"
#include "shell/user.h"
#include "support/book_test.h"
#include "support/values.h"

namespace qal {
namespace {

using testing::ElementsAre;

class AccountRules : public BookTest {};

TEST_F(AccountRules, RestrictedGroupsHideFromAllButManagers)
{
    // A group ending in 0000 covers the whole synthetic account, so 231-0000 hides
    // 231-0007-000001, while 201-0001 hides just its own analytic accounts. The slots of zeros
    // restrict nothing here.
    const RestrictedAccounts restricted{{"231-0000", "201-0001", "000-0000", "000-0000", "000-0000"}};
    for (const auto& [account, seen] : {std::pair("231-0007-000001", false), std::pair("201-0001-000002", false),
                                        std::pair("201-0002-000000", true), std::pair("201-0000-000000", true)}) {
        EXPECT_EQ(let_see({.has_status = "A,O"}, restricted, Account(account)), seen) << account;
        EXPECT_TRUE(let_see({.has_status = "D"}, restricted, Account(account)));
    }
}

TEST_F(AccountRules, CounterAccountsAreTheOtherLinesThatFitAMask)
{
    const JournalKey key{2025, 3, 1, 1};
    for (int number = 0; const char* account : {"201-0002-000000", "201-0001-000001", "201-0001-000001",
                                                "202-0001-000001", "130-0000-000000"}) {
        Zapis line{.konto = Account(account)};
        key.place(line, ++number);
        book.insert(ZAPISY, line);
    }
    EXPECT_EQ(ask_pc(book, key, {"201", no_mask, "13?"}, 1), "201-0001-000001 130 ");
    EXPECT_EQ(ask_pc(book, key, {"7", no_mask, no_mask}, 1), "");
    EXPECT_EQ(ask_pc(book, key, {no_mask, no_mask, no_mask}, 1), "???");
}

TEST_F(AccountRules, CardTakesEachMonthFromWhereItIsKeptAndNeverFromAForecast)
{
    // The fiscal year runs across two calendar years, and a card shows one calendar year at a
    // time.
    const FiscalYear year{{2025, 7}, {2026, 6}};
    book.set_active_month({2025, 12});
    Konto row{.konto = Account("130-0000-000000"),
              .bilans_wn = 9_zl,
              .miesiac_wn = 2_zl,
              .ms_new_wn = 3_zl,
              .saldo_ma = 1234.5_zl,
              .mies_i_wn = 7_zl};
    row.recno = book.insert(KONTA, row);
    for (const int month : {6, 7})
        book.insert(CALY_ROK, {.rok = 2025, .miesiac = month, .konto = row.konto, .miesiac_wn = 1_zl});
    book.insert(PROGNOZA, {.rok = 2026, .miesiac = 2, .konto = row.konto, .miesiac_wn = 100_zl});

    // July's 1 from CALY_ROK and the active December's 2 from the account's own row make 3. June
    // is before the fiscal year, and the opening balance of 9 is not turnover.
    EXPECT_EQ(account_card(book, year, row, 2025, Measure::money).turnover().wn, 3_zl);
    EXPECT_EQ(account_card(book, year, row, 2025, Measure::parallel).turnover().wn, 7_zl);
    // January follows the active month and comes from ms_new_wn, 3. The forecast of 100 for
    // February stays out of the sum.
    const AccountCard second = account_card(book, year, row, next_card_year(year, 2025), Measure::money);
    EXPECT_EQ(second.months[0].obroty.wn, 3_zl);
    EXPECT_EQ(second.turnover().wn, 3_zl);
    // After the last calendar year of the fiscal year the card goes round to the first.
    EXPECT_EQ(next_card_year(year, 2026), 2025);
    EXPECT_EQ(pok_sal(book, row.konto, {2025, 12}).simplified(), "SALDO: 1,234.50 zł MA");
}

TEST_F(AccountRules, CardEntriesArePagedAcrossMonthsInBothDirections)
{
    const Account account("130-0000-000000");
    // Inserted out of order, these become records 1 to 5. Entries sort by booking month, then by
    // day, then by record number, which gives 4, 2, 5, 3, 1; records 2 and 5 tie on month and day.
    // Record 6 belongs to another account and must not appear.
    for (const auto& [month, day] :
         {std::pair(Month{2026, 1}, 1), std::pair(Month{2025, 3}, 9), std::pair(Month{2025, 12}, 5),
          std::pair(Month{2025, 3}, 2), std::pair(Month{2025, 3}, 9)})
        book.insert(ZAPISY,
                    {.rok = month.year, .miesiac = month.month, .z_dnia = Date(2025, 1, day), .konto = account});
    book.insert(ZAPISY, {.rok = 2025, .miesiac = 5, .konto = Account("131-0000-000000")});

    // Anchor 0 matches no record, so a null pointer is passed and paging starts from an end of the
    // list.
    const auto page = [&](RecordNo anchor, int count, bool forwards) {
        const auto line = book.record(ZAPISY, anchor);
        std::vector<RecordNo> records;
        for (const Zapis& found : CardEntries(book, account, false).beside(line ? &*line : nullptr, count, forwards))
            records.push_back(found.recno);
        return records;
    };
    EXPECT_THAT(page(0, 9, true), ElementsAre(4, 2, 5, 3, 1));
    EXPECT_THAT(page(0, 9, false), ElementsAre(4, 2, 5, 3, 1));
    // The anchor itself is left out. Going backwards yields the nearest entries before it, still
    // in ascending order: the three before record 1 are 2, 5, 3.
    EXPECT_THAT(page(2, 2, true), ElementsAre(5, 3));
    EXPECT_THAT(page(1, 3, false), ElementsAre(2, 5, 3));
}

TEST_F(AccountRules, AccountsAndCentralCardsAnswerToEachOtherByTheGroups)
{
    using enum SiblingTable;
    GeneralSettings settings;
    // Suppliers are moved to 202-0003, where the card number is the last part of the account; for
    // customers and employees it is the middle part.
    settings.std_cent_dst = "202-0003";
    // Number 0 means that the account belongs to the group but points to no card, as with
    // 201-0012-000001, which has a further part. An empty link means that it belongs to no group.
    const std::pair<const char*, std::optional<ContractorLink>> cases[] = {
        {"201-0012-000000", {{customers, 12}}},
        {"201-0012-000001", {{customers, 0}}},
        {"202-0003-012345", {{suppliers, 12345}}},
        {"202-0004-000001", {{suppliers, 0}}},
        {"234-0007-000000", {{employees, 7}}},
        {"000-0000-000000", {{customers, 0}}},
        {"130-0001-000000", {}},
    };
    for (const auto& [account, link] : cases)
        EXPECT_EQ(classify_contractor(settings, Account(account)), link) << account;

    EXPECT_EQ(*account_of_card(settings, {suppliers, 12345}, Account::none()), Account("202-0003-012345"));
    // A customer's number has four digits of room in the account, so 12345 has no account.
    EXPECT_FALSE(account_of_card(settings, {customers, 12345}, Account::none()));
}

TEST_F(AccountRules, OnlyANumberThatStillHasABlankIsDeletedWhateverHangsOnIt)
{
    const RecordNo damaged = book.insert(KONTA, {.konto = Account("401-00 1-000000")});
    book.insert(ZAPISY, {.konto = Account("401-00 1-000000")});
    const Konto shown = *book.record(KONTA, damaged);
    // The stored number is corrected after shown was read. Deletion must go by the record as it is
    // now, not by the copy on the screen.
    book.change(KONTA, damaged, [](Konto& row) { row.konto = Account("401-0001-000000"); });
    EXPECT_FALSE(remove_blank_account(book, shown));
    EXPECT_FALSE(book.record(KONTA, damaged)->deleted);

    book.change(KONTA, damaged, [](Konto& row) { row.konto = Account("401-00 1-000000"); });
    // The journal line on this account does not prevent the deletion. The record is marked as
    // deleted and can still be read.
    EXPECT_TRUE(remove_blank_account(book, shown));
    EXPECT_TRUE(book.record(KONTA, damaged)->deleted);
}

TEST_F(AccountRules, SymbolBOIsNeverDeleted)
{
    book.insert(SYMBOLE, {.symbol = "BO"});
    book.insert(SYMBOLE, {.symbol = "PK"});
    const auto bo = find_symbol(book, "BO").value();
    const auto pk = find_symbol(book, "PK").value();
    EXPECT_FALSE(remove_symbol(book, bo));
    EXPECT_TRUE(remove_symbol(book, pk));
    EXPECT_TRUE(find_symbol(book, "BO"));
    EXPECT_FALSE(find_symbol(book, "PK"));
}

TEST_F(AccountRules, ServiceSystemNeedsBothItsTables)
{
    write_dbf(root.filePath("ZLECENIA.DBF"), std::vector<SiblingCard>{{.kod = 1}});
    // The star opens the outer result, which holds since nothing was damaged; the inner one is
    // empty because a table is missing. An empty FAKTURY.DBF is enough to fill it.
    EXPECT_FALSE(*open_muv(root.path()));
    write_dbf(root.filePath("FAKTURY.DBF"), std::vector<SiblingCard>{});
    EXPECT_EQ(open_muv(root.path())->value().zlecenia.rows.size(), 1u);
}

TEST_F(AccountRules, ADamagedTableOfTheChartFileOrASiblingIsRefusedAtItsRecordAndAMissingOneIsNoAccess)
{
    // The comma creates the folder first and then yields its path.
    const auto folder = [&](const QString& name) { return make_folder(root.filePath(name)), root.filePath(name); };
    const QString chart = folder("plan"), service = folder("muv"), sibling = folder("hob");
    write_dbf(chart + "/DEF_KNT.DBF",
              std::vector<ChartFileAccount>{{.konto = Account("130")}, {.konto = Account("131")}});
    write_dbf(chart + "/DEF_ADR.DBF", std::vector<ChartFileCard>{{.konto = Account("201")}, {.konto = Account("202")}});
    write_dbf(service + "/zlecenia.dbf", std::vector<SiblingCard>{{.kod = 1}, {.kod = 424242}});
    write_dbf(service + "/faktury.dbf", std::vector<SiblingCard>{{.kod = 1}, {.kod = 424242}});
    replace_file(sibling + "/TEV.DBC", "");
    write_dbf(sibling + "/ODBIORCY.DBF", std::vector<SiblingCard>{{.kod = 1}, {.kod = 424242}});
    write_dbf(sibling + "/DOSTAWCY.DBF", std::vector<SiblingCard>{{.kod = 1}, {.kod = 424242}});
    write_dbf(sibling + "/PRAC.DBF", std::vector<SiblingEmployee>{{.kod = 1}, {.kod = 424242}});

    const auto refusal = [](const auto& read) { return read ? std::optional<Unreadable>() : read.refusal(); };
    // The chart file's tables, of texts alone, are cut short; the siblings' have a number that is none in record 2.
    const struct {
        QString file;
        std::function<std::optional<Unreadable>()> read;
    } cases[] = {
        {chart + "/DEF_KNT.DBF", [&] { return refusal(read_chart_file(chart)); }},
        {chart + "/DEF_ADR.DBF", [&] { return refusal(read_chart_file(chart)); }},
        {service + "/faktury.dbf", [&] { return refusal(open_muv(service)); }},
        {sibling + "/DOSTAWCY.DBF", [&] { return refusal(open_sibling_register(sibling, SiblingTable::suppliers)); }},
        {sibling + "/PRAC.DBF", [&] { return refusal(open_sibling_register(sibling, SiblingTable::employees)); }},
        {sibling + "/PRAC.DBF", [&] { return refusal(open_sibling_employees(sibling)); }},
    };
    for (const auto& [file, read] : cases) {
        EXPECT_FALSE(read()) << qPrintable(file);
        const QByteArray whole = read_file(file);
        const bool numbered = whole.contains("424242");
        // The replacement has the same length, so the record layout stays intact and just the
        // number is spoilt. A table cut short is reported with number 0, as no single record is to
        // blame.
        replace_file(file, numbered ? QByteArray(whole).replace("424242", "42x242") : whole.left(whole.size() - 3));
        const auto refused = read();
        // Restored before the assertions, since later cases read the same tables.
        replace_file(file, whole);
        ASSERT_TRUE(refused) << qPrintable(file);
        EXPECT_EQ(std::tie(refused->path, refused->number), std::tuple(file, numbered ? 2 : 0))
            << qPrintable(refused->text());
    }

    remove_file(service + "/faktury.dbf");
    EXPECT_FALSE(*open_muv(service));
    remove_file(sibling + "/PRAC.DBF");
    EXPECT_FALSE(*open_sibling_employees(sibling));
    // Adding a card turns the missing table into a refusal with a message, where opening it gave
    // an empty result.
    EXPECT_EQ(add_sibling_card(sibling, SiblingTable::employees, {.kod = 3}).refusal().text,
              "Brak dostępu do kartoteki kontrahentów...");
}

// A KOD column of nine digits, wider than the readers' own field, lets a table be well formed and
// still hold a number they cannot take. The six digits of 424242 pass in the test above; the seven
// of 1234567 do not.
#define WIDE_CODE_FIELDS(FIELD) FIELD(kod, N<9>)
QAL_ROW(WideCode, WIDE_CODE_FIELDS);

TEST_F(AccountRules, ASiblingRegisterThatOpensButCannotBeReadIsRefusedAtItsRecord)
{
    const QString sibling = root.filePath("hob");
    make_folder(sibling);
    replace_file(sibling + "/HOB.DBC", "");
    replace_file(sibling + "/WUD.DBC", "");
    write_dbf(sibling + "/DOSTAWCY.DBF", std::vector<SiblingCard>{});
    // What each reader tells, when it refuses: nothing for a missing register, which is no access.
    const auto refusal = [](const auto& read) { return read ? std::optional<QString>() : read.refusal().text(); };
    const struct {
        QString file;
        std::function<std::optional<QString>()> read;
        std::optional<QString> missing;
    } cases[] = {
        {sibling + "/ODBIORCY.DBF", [&] { return refusal(read_sibling_cards(sibling, SiblingTable::customers)); }},
        {sibling + "/PRAC.DBF", [&] { return refusal(read_sibling_cards(sibling, SiblingTable::employees)); }},
        {sibling + "/PRAC.DBF", [&] { return refusal(read_sibling_staff(sibling)); }},
        {sibling + "/ODBIORCY.DBF",
         [&] {
             // Comparing needs the register, so here a missing table is a refusal too. The message
             // must name the file in the sibling folder, although d:\hob is passed along with it.
             const auto differences =
                 contractor_differences(book, "201-0000", SiblingTable::customers, sibling, "d:\\hob");
             return differences ? std::optional<QString>() : differences.refusal().text;
         },
         "Brak dostępu do kartoteki centralnej..."},
    };
    for (const auto& [file, read, missing] : cases) {
        remove_file(file);
        EXPECT_EQ(read(), missing) << qPrintable(file);
        // Record 1 is readable, so the refusal has to point at record 2. The same record is then
        // spoilt with a letter, which is a different fault at the same place.
        write_dbf(file, std::vector<WideCode>{{7}, {1234567}});
        const auto too_wide = read();
        ASSERT_TRUE(too_wide) << qPrintable(file);
        EXPECT_THAT(*too_wide, HasText("Błąd w rekordzie 2: liczba 1234567 nie mieści się w polu KOD."));
        EXPECT_THAT(*too_wide, HasText(file));
        replace_file(file, QByteArray(read_file(file)).replace("1234567", "12x4567"));
        const auto none = read();
        ASSERT_TRUE(none) << qPrintable(file);
        EXPECT_THAT(*none, HasText("rekordzie 2"));
        EXPECT_THAT(*none, HasText(file));
        remove_file(file);
    }
}

} // namespace
} // namespace qal
