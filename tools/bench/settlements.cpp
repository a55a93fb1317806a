#include "bench/settlements.h"

#include "platform/files/settings.h"
#include "sample_book/sample_book.h"
#include "settlement/accounts.h"
#include "settlement/pairing.h"

namespace qal::bench {
namespace {

constexpr int runs = 9;
constexpr int few_runs = 3;
const Date today(sample_year, 12, 31);
const Stamp stamp{DateTime(today, 12), 1};

SettlementRules rules_of(const Book& book)
{
    return SettlementRules(load_settings<SettlementSettings>(book.folder()));
}

std::vector<Account> settled_accounts_of(const Book& book, const SettlementRules& rules)
{
    std::vector<Account> accounts;
    for (const SettlementKind kind : {SettlementKind::receivables, SettlementKind::payables})
        for (const SettledAccount& account : settled_accounts(book, rules, {.kind = kind, .nonzero_only = false}))
            accounts.push_back(account.konto);
    return accounts;
}

/// The open amounts by age, as the ageing report's four ranges take them.
struct Ages {
    std::array<Amount, 4> ranges;
    Amount unassigned;

    void add(const AccountSettlement& lists)
    {
        for (const SettlementItem& charge : lists.charges) {
            if (!charge.open)
                continue;
            const Date due = charge.line.data_plat.is_empty() ? charge.line.z_dnia : charge.line.data_plat;
            const int age = std::max(0, due.days_to(today));
            ranges[charge.open->is_negative() || age <= 30 ? 0 : age <= 60 ? 1 : age <= 90 ? 2 : 3] += *charge.open;
        }
        unassigned += total_of(lists.payments, [](const SettlementItem& payment) { return !payment.has_charge; });
    }
};

Ages pass_over(Book& book, const SettlementRules& rules, const std::vector<Account>& accounts)
{
    Ages ages;
    analyse_accounts(book, stamp, rules, {.as_of = today}, accounts,
                     [&](const AccountSettlement& lists) { ages.add(lists); });
    return ages;
}

} // namespace

qint64 lines_of(const Book& book, const Account& account)
{
    return book.rows(zapisy3).key(account).count();
}

Duration pair_account(Book& book, const Account& account)
{
    const SettlementRules rules = rules_of(book);
    analyse_account(book, stamp, rules, {.as_of = today}, account);
    return median_of(runs,
                     [&] { return timed([&] { analyse_account(book, stamp, rules, {.as_of = today}, account); }); });
}

Duration ageing_pass(Book& book)
{
    const SettlementRules rules = rules_of(book);
    const std::vector<Account> accounts = settled_accounts_of(book, rules);
    pass_over(book, rules, accounts);
    return median_of(few_runs, [&] { return timed([&] { pass_over(book, rules, accounts); }); });
}

Duration plain_scan_of_settled_accounts(const Book& book)
{
    const SettlementRules rules = rules_of(book);
    const std::vector<Account> accounts = settled_accounts_of(book, rules);
    return median_of(few_runs, [&] {
        return timed([&] {
            const Transaction reading = book.read();
            std::map<Side, Amount> sums;
            for (const Account& account : accounts)
                lines_for_lists(book, ZAPISY, account).for_each([&](const Zapis& line) {
                    sums[line.strona] += line.kwota;
                });
        });
    });
}

} // namespace qal::bench
