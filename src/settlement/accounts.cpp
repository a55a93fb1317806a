/*
 * Lists the accounts for settlement with their balances and describes the one chosen. The list
 * joins the chart with the address cards for each synthetic account in the rules, keeps the
 * accounts without sub-accounts that pass the choice, and comes back sorted without repeats. For
 * the chosen account the chart row is read again, and its balance follows the same sign rule as
 * the list.
 */
#include "settlement/accounts.h"

#include "platform/values/picture.h"
#include "shell/account_mask.h"
#include "shell/tables/journal.h"

#include <QHash>

namespace qal {

Amount own_side_balance(SettlementKind kind, const Konto& row)
{
    // With 100 debit and 30 credit, receivables give 70 and the other kind -70, so a positive
    // balance lies on the kind's own side.
    const Amount debit_balance = row.sal_new_wn - row.sal_new_ma;
    return kind == SettlementKind::receivables ? debit_balance : -debit_balance;
}

QString ChosenAccount::contractor() const
{
    const auto& names = account.nazwa;
    return account.konto.text() + "   " + account.opis.trimmed() + "\n" + names[0] + " " + names[1] + "\n" + names[2] +
           " " + names[3] + "\n" + account.nip;
}

QString ChosenAccount::balance(SettlementKind kind) const
{
    // Without a row in the chart the text is empty, not a zero.
    return row ? format_picture(own_side_balance(kind, *row), u"99,999,999,999.99").trimmed() : QString();
}

ChosenAccount ChosenAccount::of(const Book& book, const SettledAccount* account)
{
    // No account chosen gives an empty value, whose row is unset and whose balance is therefore an
    // empty text.
    if (!account)
        return {};
    const Transaction reading = book.read();
    return {.account = *account,
            .row = book.rows(konta).key(account->konto).first(),
            .has_lines = book.rows(zapisy3).key(account->konto).exists()};
}

std::vector<SettledAccount> settled_accounts(const Book& book, const SettlementRules& rules,
                                             const AccountChoice& choice)
{
    // Keeps the chart and the cards of all the synthetic accounts within one read transaction.
    const Transaction reading = book.read();
    std::vector<SettledAccount> accounts;
    for (const QString& synthetic : rules.synthetics(choice.kind)) {
        // One pass over the chart and one over the cards: a card looked up for each of some thousand customers would
        // take many times as long as both.
        const std::vector<Konto> chart = book.rows(konta)
                                             .prefix(synthetic)
                                             .only(&Konto::konto, &Konto::opis, &Konto::sal_new_wn, &Konto::sal_new_ma)
                                             .all();
        QHash<Account, AdrKnt> cards;
        book.rows(adr_knt1)
            .prefix(synthetic)
            .only(&AdrKnt::konto, &AdrKnt::nazwa_1, &AdrKnt::nazwa_2, &AdrKnt::nazwa_3, &AdrKnt::nazwa_4, &AdrKnt::nip)
            .for_each([&](const AdrKnt& card) {
                // The account's first card, as a look-up by account would find it.
                if (!cards.contains(card.konto))
                    cards.insert(card.konto, card);
            });
        for (size_t index = 0; index < chart.size(); ++index) {
            const Konto& row = chart[index];
            // The chart's order puts every sub-account straight after its parent.
            const bool has_sub_accounts =
                index + 1 < chart.size() && chart[index + 1].konto.text().startsWith(row.konto.short_form());
            const bool zero = (row.sal_new_wn + row.sal_new_ma).is_zero();
            // A prefix shorter than three characters reads too much: 20 also brings 201, which the
            // first comparison drops. An empty mask lets every account through.
            if (QStringView(row.konto.text()).left(3) != synthetic || has_sub_accounts ||
                (choice.nonzero_only && zero) || (!choice.mask.isEmpty() && !test_zgod(row.konto, choice.mask)))
                continue;
            SettledAccount account{
                .konto = row.konto, .opis = row.opis.left(50), .kwota = own_side_balance(choice.kind, row)};
            // Without a card the names and the tax number stay empty, and the account is still
            // listed.
            if (const auto card = cards.constFind(row.konto); card != cards.cend()) {
                const AdrKnt& found = *card;
                account.nazwa = {found.nazwa_1, found.nazwa_2, found.nazwa_3, found.nazwa_4};
                account.nip = found.nip;
            }
            accounts.push_back(std::move(account));
        }
    }
    // A synthetic account named in two slots is listed once.
    if (!std::ranges::is_sorted(accounts, {}, &SettledAccount::konto))
        std::ranges::sort(accounts, {}, &SettledAccount::konto);
    // Only equal neighbours are dropped here, so the list must be in account order by now.
    const auto repeated = std::ranges::unique(accounts, {}, &SettledAccount::konto);
    accounts.erase(repeated.begin(), repeated.end());
    return accounts;
}

} // namespace qal
