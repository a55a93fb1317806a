/*
 * Posts a few lines to an account, runs the settlement engine over them and checks which lines
 * stay on the lists, what is left open and which stored rows get the settled mark. Lines share one
 * key unless a test says otherwise, because the test item fills in the same key symbol, document
 * and date. The fixture builds the rules from its settings at each analyse call, so a test can
 * change a setting or the stamp between two runs. The last tests cover runs over several accounts,
 * the list of accounts and the default rules.
 */
#include "settlement/accounts.h"
#include "settlement/pairing.h"
#include "settlement_book.h"
#include "shell/tables/chart.h"

namespace qal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pairing : public SettlementBook {};

// The three lines carry the default key and 600 + 400 equals 1000, so the key leaves both lists
// and its rows are marked.
TEST_F(Pairing, SettlesAKeyWhosePaymentsEqualItsChargesAndStampsEachLineOnce)
{
    const RecordNo invoice = post({.strona = "WN", .kwota = 1000_zl});
    const RecordNo first = post({.strona = "MA", .kwota = 600_zl, .symbol = "WB"});
    const RecordNo second = post({.strona = "MA", .kwota = 400_zl, .symbol = "WB"});

    const AccountSettlement lists = analyse();

    EXPECT_THAT(lists.charges, IsEmpty());
    EXPECT_THAT(lists.payments, IsEmpty());
    for (const RecordNo record : {invoice, first, second}) {
        EXPECT_EQ(journal(record).rozlicz, SettledMark::settled);
        EXPECT_EQ(journal(record).time_upd, stamp.time);
        EXPECT_EQ(journal(record).prac_upd, 7);
    }

    // The second run brings a new time and the number 9. A run that stamped marked rows again
    // would show them here.
    stamp = {"2025.05.01 08:00:00"_time, 9};
    analyse();
    EXPECT_EQ(journal(first).time_upd, "2025.04.02 12:00:00"_time);
    EXPECT_EQ(journal(first).prac_upd, 7);
}

// Payments of 999.99 against charges of 1000 and 0 leave 0.01, and a single grosz keeps all four
// lines on the lists. The remainder belongs to the key, so it sits on the first charge alone; the
// later one has no open amount, which is not the same as zero.
TEST_F(Pairing, KeepsAKeyThatIsAGroszShortOpenWithWhatIsLeftOnItsFirstCharge)
{
    const RecordNo invoice = post({.strona = "WN", .kwota = 1000_zl});
    const RecordNo later = post({.strona = "WN", .kwota = 0_zl});
    post({.strona = "MA", .kwota = 600_zl, .symbol = "WB"});
    post({.strona = "MA", .kwota = 399.99_zl, .symbol = "WB"});

    const AccountSettlement lists = analyse();

    EXPECT_THAT(records_of(lists.charges), ElementsAre(invoice, later));
    EXPECT_EQ(lists.charges[0].open, 0.01_zl);
    EXPECT_EQ(lists.charges[1].open, std::nullopt);
    EXPECT_EQ(lists.payments.size(), 2);
    EXPECT_EQ(journal(invoice).rozlicz, SettledMark());
}

// The lines differ only in z_dnia_k within the key. While the date counts they form two keys and
// the charge stays open; with nal_dat at 0 they become one key of 100 against 100 and settle.
TEST_F(Pairing, CountsTheKeyDateOnlyWhereTheSettingsSaySo)
{
    post({.strona = "WN", .kwota = 100_zl, .z_dnia_k = "2025.01.10"_date});
    post({.strona = "MA", .kwota = 100_zl, .z_dnia_k = "2025.01.11"_date, .symbol = "WB"});

    EXPECT_EQ(analyse().charges.size(), 1);
    settings.nal_dat = 0;
    EXPECT_THAT(analyse().charges, IsEmpty());
}

struct ListCase {
    SettlementKind kind;
    const char* strona;
    const char* stat_roz;
    const char* symbol;
    List list;
    // 1 when the list shows the line as posted, -1 when it shows the amount negated on the
    // opposite side.
    int sign;
};

// stat_roz comes first: F forces a line onto the charges and Z onto the payments, whatever the
// symbol. X forces nothing, so the symbol decides, and a symbol such as PK leaves the line on the
// natural list of its side. A line moved to the other list changes sign: a receivables debit of 10
// with RK becomes a payment of -10 on side MA.
TEST_F(Pairing, PutsEachLineOnItsListBySideForcedListAndSymbol)
{
    using enum List;
    const auto N = SettlementKind::receivables;
    const auto Z = SettlementKind::payables;
    const ListCase cases[] = {
        {N, "WN", "Z", "FV", payments, -1}, {N, "WN", "F", "WB", charges, 1},  {N, "WN", "", "RK", payments, -1},
        {N, "WN", "X", "PK", charges, 1},   {N, "MA", "F", "WB", charges, -1}, {N, "MA", "Z", "FV", payments, 1},
        {N, "MA", "", "FZ", charges, -1},   {N, "MA", "", "PK", payments, 1},  {Z, "MA", "Z", "FZ", payments, -1},
        {Z, "MA", "F", "WB", charges, 1},   {Z, "MA", "", "WB", payments, -1}, {Z, "MA", "", "PK", charges, 1},
        {Z, "WN", "F", "RK", charges, -1},  {Z, "WN", "Z", "FV", payments, 1}, {Z, "WN", "", "FR", charges, -1},
        {Z, "WN", "", "PK", payments, 1},
    };
    const Account supplier("202-0001");
    for (const ListCase& test : cases) {
        const Account& konto = test.kind == N ? customer : supplier;
        // The journal's row count serves as the document, so each case gets its own key: 0, 1, 2
        // and so on. Under a shared key the charge of one case could be paid by another and vanish
        // from the lists.
        const RecordNo record = post(konto, {.strona = test.strona,
                                             .kwota = 10_zl,
                                             .dokument_k = QString::number(book.rows(ZAPISY).count()),
                                             .symbol = test.symbol,
                                             .stat_roz = test.stat_roz});
        const AccountSettlement lists = analyse({.kind = test.kind}, konto);
        const auto& list = lists.list(test.list);
        const auto found = std::ranges::find(list, record, [](const SettlementItem& item) { return item.line.recno; });
        SCOPED_TRACE(QString("%1 %2 '%3' %4")
                         .arg(kind_letter(test.kind), test.strona, test.stat_roz, test.symbol)
                         .toStdString());
        ASSERT_NE(found, list.end());
        EXPECT_EQ(found->line.kwota, test.sign > 0 ? 10_zl : -10_zl);
        EXPECT_EQ(found->line.strona, test.sign > 0 ? Side(test.strona) : opposite(Side(test.strona)));
        EXPECT_EQ(found->wskaznik(), "ZAP");
    }
}

// Equal sums alone do not settle a key. The payments of A cancel to 0 and so equal its charges of
// 0, yet without a charge A stays open. The charges of B cancel too, 70 - 70 against no payments,
// and B is settled.
TEST_F(Pairing, NeverSettlesPaymentsAloneButSettlesChargesThatCancel)
{
    post({.strona = "MA", .kwota = 50_zl, .dokument_k = "A", .symbol = "WB"});
    post({.strona = "MA", .kwota = -50_zl, .dokument_k = "A", .symbol = "WB"});
    post({.strona = "WN", .kwota = 70_zl, .dokument_k = "B"});
    post({.strona = "WN", .kwota = -70_zl, .dokument_k = "B"});

    const AccountSettlement lists = analyse();

    EXPECT_THAT(lists.charges, IsEmpty());
    ASSERT_EQ(lists.payments.size(), 2);
    EXPECT_FALSE(lists.payments[0].has_charge);
    EXPECT_EQ(journal(lists.payments[0].line.recno).rozlicz, SettledMark());
}

// The closing day of 19 March cuts off the journal payment of the 20th. Additional entries are
// stored without a posting date and count whatever the day, so 100 - 30 leaves 70.
TEST_F(Pairing, LeavesOutLaterJournalLinesButNoAdditionalEntry)
{
    post({.strona = "WN", .kwota = 100_zl, .data = "2025.03.01"_date});
    const RecordNo late = post({.strona = "MA", .kwota = 100_zl, .symbol = "WB", .data = "2025.03.20"_date});
    const RecordNo entry = add_entry({.strona = "MA", .kwota = 30_zl, .symbol = "WB"});

    const AccountSettlement lists = analyse({.as_of = "2025.03.19"_date});

    ASSERT_EQ(lists.charges.size(), 1);
    EXPECT_EQ(lists.charges[0].open, 70_zl);
    ASSERT_THAT(records_of(lists.payments), ElementsAre(entry));
    EXPECT_EQ(lists.payments[0].wskaznik(), "DOD");
    EXPECT_NE(late, entry);
}

TEST_F(Pairing, StampsAdditionalEntriesInTheirOwnTable)
{
    // Takes the record number in the journal that the entry will get in ZAP_DOD, which the
    // assertion below confirms. A mark written to the wrong table would land on this open line.
    const RecordNo open = post({.strona = "WN", .kwota = 5_zl, .dokument_k = "other"});
    post({.strona = "WN", .kwota = 100_zl});
    const RecordNo entry = add_entry({.strona = "MA", .kwota = 100_zl, .symbol = "WB"});
    ASSERT_EQ(entry, open);

    analyse();

    EXPECT_EQ(book.record(ZAP_DOD, entry)->rozlicz, SettledMark::settled);
    EXPECT_EQ(journal(open).rozlicz, SettledMark());
}

// A foreign currency is summed by ilosc: 100 against 100 settles key E although 430 and 420 zł
// differ. PLN takes lines without a currency as well, 80 + 20 = 100. book_amounts still picks the
// lines of the chosen currency but sums kwota, so USD gives 40 and not 10.
TEST_F(Pairing, AnalysesOneCurrencyInItsOwnAmountsAndNamesTheOthers)
{
    post({.strona = "WN", .kwota = 430_zl, .dokument_k = "E", .waluta = "EUR", .ilosc = 100_qty});
    post({.strona = "MA", .kwota = 420_zl, .dokument_k = "E", .symbol = "WB", .waluta = "EUR", .ilosc = 100_qty});
    post({.strona = "WN", .kwota = 40_zl, .dokument_k = "U", .waluta = "USD", .ilosc = 10_qty});
    const RecordNo zloty = post({.strona = "WN", .kwota = 80_zl, .dokument_k = "P"});
    const RecordNo named = post({.strona = "WN", .kwota = 20_zl, .dokument_k = "P", .waluta = "PLN"});

    const AccountSettlement euro = analyse({.currency = "EUR"});
    EXPECT_THAT(euro.charges, IsEmpty());
    EXPECT_THAT(euro.currencies, ElementsAre("EUR", "USD"));

    const AccountSettlement pln = analyse({.currency = "PLN"});
    EXPECT_THAT(records_of(pln.charges), ElementsAre(zloty, named));
    EXPECT_EQ(pln.charges[0].open, 100_zl);

    const AccountSettlement in_zloty = analyse({.currency = "USD", .book_amounts = true});
    ASSERT_EQ(in_zloty.charges.size(), 1);
    EXPECT_EQ(in_zloty.charges[0].open, 40_zl);
}

// Key A balances and B does not. Hide::unsettled drops B but keeps the payment of C, which belongs
// to no charge. The mark is read after both runs, since neither view may write it.
TEST_F(Pairing, ShowsAllOrOnlyThePaidKeysWithoutMarkingAny)
{
    const RecordNo paid = post({.strona = "WN", .kwota = 100_zl, .dokument_k = "A"});
    post({.strona = "MA", .kwota = 100_zl, .dokument_k = "A", .symbol = "WB"});
    const RecordNo open = post({.strona = "WN", .kwota = 100_zl, .dokument_k = "B"});
    const RecordNo alone = post({.strona = "MA", .kwota = 5_zl, .dokument_k = "C", .symbol = "WB"});

    const AccountSettlement all = analyse({.hide = Hide::nothing});
    EXPECT_THAT(records_of(all.charges), ElementsAre(paid, open));
    EXPECT_EQ(all.charges[1].open, 100_zl);
    EXPECT_TRUE(all.charges[0].balanced);

    const AccountSettlement paid_only = analyse({.hide = Hide::unsettled});
    EXPECT_THAT(records_of(paid_only.charges), ElementsAre(paid));
    EXPECT_EQ(records_of(paid_only.payments).back(), alone);
    EXPECT_EQ(journal(paid).rozlicz, SettledMark());
}

// The hashes appear only on the listed rows; the stored line keeps its blanks. Hide::nothing is
// needed because the key balances and would otherwise not be listed.
TEST_F(Pairing, GathersLinesWithoutAKeyUnderHashesWhenAsked)
{
    const RecordNo invoice = post({.strona = "WN", .kwota = 100_zl, .symbol_k = "", .dokument_k = ""});
    post({.strona = "MA", .kwota = 100_zl, .symbol_k = "", .dokument_k = "", .symbol = "WB"});

    const AccountSettlement lists = analyse({.blank_key_as_hashes = true, .hide = Hide::nothing});

    EXPECT_EQ(lists.charges[0].line.symbol_k, "##");
    EXPECT_EQ(lists.charges[0].line.dokument_k, "##");
    EXPECT_TRUE(lists.charges[0].balanced);
    EXPECT_EQ(journal(invoice).symbol_k, "");
}

// Accounts are visited in the order given. With stamp off, the key of 10 against 10 still leaves
// the list as paid, but its rows stay unmarked until the run with default options.
TEST_F(Pairing, AnalysesAccountsOneAfterTheOtherAndMarksOnlyWhenAsked)
{
    const Account other("201-0002");
    const RecordNo paid = post(other, {.strona = "WN", .kwota = 10_zl});
    post(other, {.strona = "MA", .kwota = 10_zl, .symbol = "WB"});
    post({.strona = "WN", .kwota = 20_zl});
    const SettlementRules rules(settings);

    std::vector<std::pair<Account, size_t>> seen;
    const auto visit = [&](const AccountSettlement& lists) { seen.emplace_back(lists.konto, lists.charges.size()); };
    analyse_accounts(book, stamp, rules, {.stamp = false}, {customer, other}, visit);
    EXPECT_THAT(seen, ElementsAre(std::pair(customer, size_t(1)), std::pair(other, size_t(0))));
    EXPECT_EQ(journal(paid).rozlicz, SettledMark());

    analyse_accounts(book, stamp, rules, {}, {other}, visit);
    EXPECT_EQ(journal(paid).rozlicz, SettledMark::settled);
}

// An RK line on the debit side is listed as a payment, so its 30 turns into -30 on side MA.
// Loading whole rows fills in fields such as kat_1 and must not bring the stored 30 on WN back
// with them.
TEST_F(Pairing, LoadsTheShownRowsWholeWhenAskedKeepingWhatTheListMadeOfThem)
{
    const RecordNo refund = post({.strona = "WN", .kwota = 30_zl, .symbol = "RK"});
    book.sql("UPDATE ZAPISY SET kat_1='K-1', opis='zwrot'").run();

    const AccountSettlement shown = analyse();
    ASSERT_THAT(records_of(shown.payments), ElementsAre(refund));
    EXPECT_EQ(shown.payments[0].line.opis, "zwrot");
    EXPECT_EQ(shown.payments[0].line.kat_1, "");

    const AccountSettlement whole = analyse({.whole_rows = true});
    EXPECT_EQ(whole.payments[0].line.kat_1, "K-1");
    EXPECT_EQ(whole.payments[0].line.kwota, -30_zl);
    EXPECT_EQ(whole.payments[0].line.strona, Side::ma);
}

// Accounts with others below them are left out even when zero balances are let in: 201-0001-000000
// gives way to 201-0001-000001. The balance is debit minus credit for receivables, so a credit of
// 20 gives -20, and the reverse for payables, where a credit of 30 gives 30.
TEST_F(Pairing, ListsTheLeafAccountsOfAKindWithTheirContractorsInOnePass)
{
    const auto account = [&](const char* number, Amount debit, Amount credit) {
        book.insert(
            KONTA,
            {.konto = Account(number), .opis = QString("Konto ") + number, .sal_new_wn = debit, .sal_new_ma = credit});
    };
    account("201-0000-000000", 0_zl, 0_zl);
    account("201-0001-000000", 0_zl, 0_zl);
    account("201-0001-000001", 100_zl, 0_zl);
    account("201-0002-000000", 0_zl, 0_zl);
    account("201-0003-000000", 0_zl, 20_zl);
    account("202-0001-000000", 0_zl, 30_zl);
    book.insert(ADR_KNT, {.konto = Account("201-0003-000000"), .nazwa_1 = "Firma", .nip = "123-45"});
    // A second card of the same account is not the one that the account's card stands for.
    book.insert(ADR_KNT, {.konto = Account("201-0003-000000"), .nazwa_1 = "Druga", .nip = "999"});
    const SettlementRules rules(settings);

    const auto accounts = settled_accounts(book, rules, {});
    ASSERT_EQ(accounts.size(), 2);
    EXPECT_EQ(accounts[0].konto, Account("201-0001-000001"));
    EXPECT_EQ(accounts[0].kwota, 100_zl);
    EXPECT_EQ(accounts[1].kwota, -20_zl);
    EXPECT_EQ(accounts[1].nazwa[0], "Firma");
    EXPECT_EQ(accounts[1].nip, "123-45");

    EXPECT_EQ(settled_accounts(book, rules, {.nonzero_only = false}).size(), 3);
    EXPECT_EQ(settled_accounts(book, rules, {.nonzero_only = false, .mask = "201-0002"}).size(), 1);
    EXPECT_EQ(settled_accounts(book, rules, {.kind = SettlementKind::payables})[0].kwota, 30_zl);
}

TEST_F(Pairing, TakesTheDefaultsOfAFreshYear)
{
    const SettlementRules rules(settings);
    EXPECT_THAT(rules.receivables, ElementsAre("201"));
    EXPECT_THAT(rules.payables, ElementsAre("202"));
    EXPECT_THAT(rules.charge_symbols, ElementsAre("FV", "FR", "FZ"));
    EXPECT_THAT(rules.payment_symbols, ElementsAre("RK", "WB"));
    EXPECT_TRUE(rules.with_date);
    EXPECT_TRUE(rules.settles(SettlementKind::receivables, Account("201-0001")));
    EXPECT_FALSE(rules.settles(SettlementKind::payables, Account("201-0001")));
}

} // namespace
} // namespace qal
