/*
 * Sorts the settlement list and searches it in two ways. Seeking by a typed beginning re-sorts the
 * list as it goes, so places held from before may no longer fit; finding a text anywhere leaves
 * the list alone and walks on from a given place.
 */
#include "settlement/account_search.h"

#include "shell/texts.h"

namespace qal {

void sort_accounts(std::vector<SettledAccount>& accounts, AccountOrder order)
{
    switch (order) {
    case AccountOrder::by_account:
        std::ranges::stable_sort(accounts, {}, &SettledAccount::konto);
        break;
    case AccountOrder::by_description:
        std::ranges::stable_sort(accounts, {}, &SettledAccount::opis);
        break;
    case AccountOrder::by_tax_number:
        // Compared through cnv_nip, as in seek_account, so the order and the search see the same
        // form of the number.
        std::ranges::stable_sort(accounts, {}, [](const SettledAccount& account) { return cnv_nip(account.nip); });
        break;
    }
}

AccountHit seek_account(std::vector<SettledAccount>& accounts, const QString& typed)
{
    const QString text = typed.trimmed().toUpper();
    const QString tax_number = cnv_nip(text);
    const std::array<std::pair<AccountOrder, std::function<bool(const SettledAccount&)>>, 3> ways{{
        {AccountOrder::by_account, [&](const SettledAccount& one) { return one.konto.text().startsWith(text); }},
        {AccountOrder::by_description, [&](const SettledAccount& one) { return one.opis.startsWith(text); }},
        {AccountOrder::by_tax_number, [&](const SettledAccount& one) { return cnv_nip(one.nip) == tax_number; }},
    }};
    AccountHit hit{AccountOrder::by_account, std::nullopt};
    for (const auto& [order, matches] : ways) {
        // Sorted before the search, so that the hit is the first in the new order and its place is
        // valid in the list as left.
        sort_accounts(accounts, order);
        hit.order = order;
        if (const auto found = std::ranges::find_if(accounts, matches); found != accounts.end()) {
            hit.place = size_t(found - accounts.begin());
            break;
        }
    }
    return hit;
}

std::optional<size_t> find_account(const std::vector<SettledAccount>& accounts, const QString& text,
                                   std::optional<size_t> after)
{
    const QString tax_number = cnv_nip(text);
    // Starts just past the last hit: after 4 the search begins at 5, and it doesn't wrap round to
    // the top.
    for (size_t place = after ? *after + 1 : 0; place < accounts.size(); ++place) {
        const SettledAccount& account = accounts[place];
        const QString joined = account.konto.text() + account.opis + account.nazwa[0] + account.nazwa[1] +
                               account.nazwa[2] + account.nazwa[3];
        // An empty tax number would be contained in every other, making each account a hit, hence
        // the test.
        if (joined.contains(text) || (!tax_number.isEmpty() && account.nip.contains(tax_number)))
            return place;
    }
    return std::nullopt;
}

} // namespace qal
