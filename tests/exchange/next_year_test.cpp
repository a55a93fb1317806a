/*
 * Carries a year of random documents into the next year's book and checks that nothing is lost on
 * the way. The documents go straight into the old book, its ledger is rebuilt, an opening-balance
 * file is made from it, and that file is read back and posted into a new book that has only the
 * chart. The new balances are then compared with plain sums over the old lines, and the settlement
 * lists of both books with each other. The random draws depend on the seed and on the order of the
 * calls, so moving a draw changes the documents that follow.
 */
#include "exchange/opening_balance.h"
#include "ledger/rebuild.h"
#include "posting/post_file.h"
#include "settlement/pairing.h"
#include "shell/tables/chart.h"
#include "support/book_test.h"

#include <algorithm>
#include <random>

namespace qal {
namespace {

/// A settled list as the walk compares it: what each row says of its key and its amounts.
using Items = std::vector<std::tuple<QString, QString, Date, QString, Amount, Quantity, QString>>;

Items items_of(Book& book, const SettlementRules& rules, SettlementKind kind, const Account& account)
{
    const AccountSettlement lists = analyse_account(book, {}, rules, {.kind = kind, .stamp = false}, account);
    Items items;
    // Charges come first, then payments, and the vectors are compared element by element, so both
    // books must list their items in the same order.
    for (const auto* list : {&lists.charges, &lists.payments})
        for (const SettlementItem& item : *list) {
            const Zapis& line = item.line;
            // Only the quantity has its sign changed here: a turned item of 5.000 compares as
            // -5.000, while its amount is taken as it stands.
            const Quantity ilosc = item.turned ? -line.ilosc : line.ilosc;
            // The line's own symbol, document and position are left out, because in the new book
            // the lines come from the opening-balance file and not from the original documents.
            items.emplace_back(line.symbol_k, line.dokument_k, line.z_dnia_k, line.strona.text(), line.kwota, ilosc,
                               line.waluta);
        }
    return items;
}

/// A year of documents between a bank, receivables, payables and costs, whose balances and open items the next
/// year's book must take over from the opening-balance file.
class NextYear : public BookTest, public testing::WithParamInterface<unsigned> {
protected:
    // Gives 0 to choices - 1, so choices must be above zero. A plain remainder of std::mt19937
    // yields the same documents with every standard library, which the standard distributions do
    // not promise.
    int draw(int choices) { return int(random() % choices); }

    void add_account(const QString& konto, const QString& rodzaj)
    {
        const Account account(konto);
        // The account's parents go in first, and rows that exist are skipped. So 201 is created
        // with the type of 201-0001 and keeps it when 201-0003 arrives with another type.
        for (const Account& parent : {account.synthetic_account(), account.first_analytic_account(), account})
            if (!book.rows(konta).key(parent).exists())
                book.insert(KONTA, {.konto = parent, .rodzaj = rodzaj});
        if (std::ranges::find(leaves, account) == leaves.end())
            leaves.push_back(account);
    }

    Account some_counterpart()
    {
        // These have to be among the accounts that the test adds to the chart, as do the six that
        // some_settled() can build.
        const char* const accounts[] = {"100-0000-000000", "401-0001-000000", "130-0000-000000"};
        return Account(accounts[draw(3)]);
    }

    Account some_settled()
    {
        const QString synthetic = draw(2) ? "201" : "202";
        return Account(synthetic + "-000" + QString::number(1 + draw(3)) + "-000000");
    }

    /// One document of two lines that balance: a settled account against another one.
    void post_something(int position)
    {
        const char* const symbols[] = {"FV", "FZ", "WB", "RK", "PK"};
        const int month = 1 + draw(4);
        Zapis line{.rok = 2025, .miesiac = month, .stanowisko = 1, .pozycja = position};
        line.data = Date(2025, month, 1 + draw(28));
        line.symbol = symbols[draw(5)];
        line.dokument = line.symbol + ' ' + QString::number(position);
        line.z_dnia = line.data;
        line.symbol_k = draw(4) ? "FV" : "FZ";
        // The keys are few on purpose of meeting: 2 symbols, 6 numbers and 2 dates on 6 accounts
        // make 144 combinations, so 150 documents must repeat at least one, and items with several
        // lines occur.
        line.dokument_k = QString::number(1 + draw(6)) + "/2025";
        line.z_dnia_k = Date(2025, 1, 1 + draw(2));
        line.kwota = Amount::from_units(1 + draw(50'000));
        const Account settled = some_settled();
        // Matches 201-0003 and 202-0003, the two settled accounts that the test creates with type
        // D.
        const bool foreign = settled.text().endsWith("0003-000000");
        line.waluta = foreign ? "EUR" : "";
        // A multiple of ten units, so that the division by ten in plain_net() leaves no remainder.
        line.ilosc = foreign ? Quantity::from_units(10 * (1 + draw(20'000))) : Quantity();
        const char* const roles[] = {"", "", "", "F", "Z"};
        const bool debit = draw(2);
        // Both lines carry the same amount on opposite sides, so each document balances. The
        // braced list is evaluated from left to right, so the role is drawn before the
        // counterpart. The counterpart's line also keeps the key, currency and quantity of the
        // settled one.
        for (const auto& [account, side, role, zapis] :
             {std::tuple(settled, debit, roles[draw(5)], 1), std::tuple(some_counterpart(), !debit, "", 2)}) {
            line.konto = account;
            line.strona = side ? Side::wn : Side::ma;
            line.stat_roz = QString(role);
            line.zapis = zapis;
            book.insert(ZAPISY, line);
        }
    }

    /// The net balance of an account by the plain sum of its lines, in money or, for a currency or quantity
    /// account, in its other measure.
    std::pair<qint64, qint64> plain_net(const Account& account) const
    {
        qint64 money = 0;
        qint64 parallel = 0;
        for (const Zapis& line : book.rows(ZAPISY).all()) {
            if (line.konto != account)
                continue;
            const int sign = line.strona == "WN" ? 1 : -1;
            money += sign * line.kwota.units();
            // Ten units of quantity make one unit of the parallel balance: a debit of 1230 units
            // adds 123.
            parallel += sign * line.ilosc.units() / 10;
        }
        return {money, parallel};
    }

    std::mt19937 random{GetParam()};
    std::vector<Account> leaves;
};

TEST_P(NextYear, TakesOverTheBalancesAndTheOpenItemsOfTheOldOne)
{
    for (const auto& [konto, rodzaj] : {std::pair{"100-0000-000000", "X"},
                                        {"401-0001-000000", "W"},
                                        {"130-0000-000000", "M"},
                                        {"201-0001-000000", "R"},
                                        {"201-0002-000000", "R"},
                                        {"201-0003-000000", "D"},
                                        {"202-0001-000000", "R"},
                                        {"202-0002-000000", "R"},
                                        {"202-0003-000000", "D"}})
        add_account(konto, rodzaj);
    for (int position = 1; position <= 150; ++position)
        post_something(position);
    FiscalYear year = FiscalYear::calendar(2025);
    // The lines were inserted directly and not posted, so the ledger has to be rebuilt from them
    // before balances are taken from it. A result that holds something is a refusal.
    ASSERT_FALSE(rebuild_ledger(book, year));

    const SettlementSettings settings;
    const SettlementRules rules(settings);
    const OpeningBalanceOrder order{.specified = true, .receivables = {"201"}, .payables = {"202"}};
    const auto made = make_opening_balance(book, rules, order, root.filePath("raporty"), "BIL_OTW", "2025.12.31"_date);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->totals.wn, made->totals.ma);

    Book next = new_book(root.filePath("2026"), {2026, 1});
    // Only the account, its type and its description are copied, so every balance found later in
    // the new book comes from the posted file.
    for (const Konto& row : book.rows(konta).all())
        next.insert(KONTA, {.konto = row.konto, .rodzaj = row.rodzaj, .opis = row.opis});
    const auto file = PostingFile::read(root.filePath("raporty/BIL_OTW.QAL"), PostingFormat::table);
    ASSERT_TRUE(file);
    const User user{.has_user = "ANNA", .has_prac = 7};
    const auto refused = post_file(next, FiscalYear::calendar(2026), user, Clock("2026.01.02 10:00:00"_time), *file,
                                   {"2026.01.01"_date, 1});
    ASSERT_FALSE(refused) << refused->text.toStdString();

    for (const Account& leaf : leaves) {
        const Konto opened = *next.rows(konta).key(leaf).first();
        const auto [money, parallel] = plain_net(leaf);
        // The net is compared, not the two sides: 300 debit and 100 credit equal a plain net of
        // 200.
        EXPECT_EQ((opened.bilans_wn - opened.bilans_ma).units(), money) << leaf;
        if (opened.rodzaj.has_parallel_entry()) {
            EXPECT_EQ((opened.bil_i_wn - opened.bil_i_ma).units(), parallel) << leaf;
        }
        for (const SettlementKind kind : {SettlementKind::receivables, SettlementKind::payables})
            if (rules.settles(kind, leaf)) {
                // Closed items must be missing from both lists or present in both; a difference in
                // key, side, amount, quantity or currency fails for this account.
                EXPECT_EQ(items_of(next, rules, kind, leaf), items_of(book, rules, kind, leaf)) << leaf;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, NextYear, testing::Values(1U, 2026U, 31'337U));

} // namespace
} // namespace qal
