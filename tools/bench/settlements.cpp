/*
 * Times the pairing of one account, the ageing reports and the list of receivables' accounts. Two
 * plain reads of the same accounts stand beside the reports and the list, to show how much of
 * their time is bare reading. The rules are loaded from the book's settings before the clock
 * starts. `pair_account` and `ageing_pass` also do their work once untimed, since the first pass
 * has marks to write that later ones find in place.
 */
#include "bench/settlements.h"

#include "platform/files/settings.h"
#include "sample_book/sample_book.h"
#include "settlement/accounts.h"
#include "settlement/pairing.h"
#include "settlement/settlement_reports.h"
#include "shell/account_mask.h"

#include <stdexcept>

namespace qal::bench {
namespace {

constexpr int runs = 9;
constexpr int few_runs = 3;
// The end of the sample year and not the day of the run, so the ages of items do not change from
// one day's bench to the next.
const Date today(sample_year, 12, 31);
// Must stay below `today`, from which it is built: constants of one file are initialised in the
// order written.
const Stamp stamp{DateTime(today, 12), 1};

SettlementRules rules_of(const Book& book)
{
    return SettlementRules(load_settings<SettlementSettings>(book.folder()));
}

std::vector<Account> settled_accounts_of(const Book& book, const SettlementRules& rules)
{
    std::vector<Account> accounts;
    // Takes the kinds in the same order as `pass_over` and keeps accounts at zero as it does. An
    // account listed under both kinds comes twice, and is then read twice.
    for (const SettlementKind kind : {SettlementKind::receivables, SettlementKind::payables})
        for (const SettledAccount& account : settled_accounts(book, rules, {.kind = kind, .nonzero_only = false}))
            accounts.push_back(account.konto);
    return accounts;
}

/// The ageing report of each kind over all its accounts, without its copy or printout.
size_t pass_over(Book& book, const SettlementRules& rules)
{
    size_t rows = 0;
    for (const SettlementKind kind : {SettlementKind::receivables, SettlementKind::payables})
        rows += ageing_report(book, stamp, rules, {.kind = kind, .as_of = today, .today = today},
                              {.mask = no_mask, .nonzero_only = false, .reference = today},
                              settled_accounts(book, rules, {.kind = kind, .nonzero_only = false}))
                    .size();
    return rows;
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
    pass_over(book, rules);
    return median_of(few_runs, [&] { return timed([&] { pass_over(book, rules); }); });
}

Duration plain_scan_of_settled_accounts(const Book& book)
{
    const SettlementRules rules = rules_of(book);
    // Listed before the clock starts, so the figure holds only the reading of lines, while
    // `pass_over` makes its lists inside the timed work.
    const std::vector<Account> accounts = settled_accounts_of(book, rules);
    return median_of(few_runs, [&] {
        return timed([&] {
            const Transaction reading = book.read();
            // Made anew in each run, so that every run does the same work. Summing makes the side
            // and the amount of each line part of it.
            std::map<Side, Amount> sums;
            for (const Account& account : accounts)
                lines_for_lists(book, ZAPISY, account).for_each([&](const Zapis& line) {
                    sums[line.strona] += line.kwota;
                });
        });
    });
}

Duration receivables_list(const Book& book)
{
    const SettlementRules rules = rules_of(book);
    const AccountChoice receivables{.kind = SettlementKind::receivables, .nonzero_only = true};
    // Checked once before the runs, as the time of an empty list would say nothing about the work.
    // It also leaves the first timed run with the data already read once.
    if (settled_accounts(book, rules, receivables).empty())
        throw std::runtime_error("the receivables' accounts are not listed");
    return median_of(runs, [&] { return timed([&] { settled_accounts(book, rules, receivables); }); });
}

Duration plain_pass_over_receivables(const Book& book)
{
    const SettlementRules rules = rules_of(book);
    return median_of(runs, [&] {
        return timed([&] {
            const Transaction reading = book.read();
            Amount balances;
            // Adding up the lengths makes use of the texts that are read; neither sum leaves the
            // run.
            qint64 characters = 0;
            // A prefix takes in the synthetic account and everything below it. Were one synthetic
            // the start of another, the rows they share would be read twice.
            for (const QString& synthetic : rules.synthetics(SettlementKind::receivables)) {
                book.rows(konta)
                    .prefix(synthetic)
                    .only(&Konto::konto, &Konto::opis, &Konto::sal_new_wn, &Konto::sal_new_ma)
                    .for_each([&](const Konto& row) {
                        balances += row.sal_new_wn - row.sal_new_ma;
                        characters += row.opis.size();
                    });
                // The cards are found by the same prefix as the accounts, not looked up one by one
                // for each account.
                book.rows(adr_knt1)
                    .prefix(synthetic)
                    .only(&AdrKnt::konto, &AdrKnt::nazwa_1, &AdrKnt::nazwa_2, &AdrKnt::nazwa_3, &AdrKnt::nazwa_4,
                          &AdrKnt::nip)
                    .for_each([&](const AdrKnt& card) { characters += card.nazwa_1.size() + card.nip.size(); });
            }
        });
    });
}

} // namespace qal::bench
