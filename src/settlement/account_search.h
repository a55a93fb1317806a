#pragma once

#include "settlement/accounts.h"

// The two ways in which the user looks for an account of the settlement list.

namespace qal {

/// The orders in which the account list can stand.
enum class AccountOrder { by_account, by_description, by_tax_number };

/// Sorts the list; accounts that sort equal keep their order.
void sort_accounts(std::vector<SettledAccount>& accounts, AccountOrder order);

/// Where a typed beginning leads.
struct AccountHit {
    AccountOrder order;          ///< the order that the list takes: that of the last way tried
    std::optional<size_t> place; ///< the hit in that order; nothing when every way failed
};

/// Seeks a typed text, trimmed and in capitals, as the beginning of an account number, failing that of a description
/// as stored, failing that as a whole tax number. The list is left in the order of the last way tried.
AccountHit seek_account(std::vector<SettledAccount>& accounts, const QString& typed);

/// The first account after `after` (from the top when nothing) whose number, description and name lines hold the
/// text, letter case counting, or whose tax number holds its letters and digits.
std::optional<size_t> find_account(const std::vector<SettledAccount>& accounts, const QString& text,
                                   std::optional<size_t> after);

} // namespace qal
