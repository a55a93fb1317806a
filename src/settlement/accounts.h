#pragma once

#include "settlement/rules.h"
#include "shell/book.h"
#include "shell/tables/chart.h"

namespace qal {

/// An account under settlement with its contractor, as the account list shows it.
struct SettledAccount {
    Account konto;
    QString opis;                 ///< from the chart
    std::array<QString, 4> nazwa; ///< the contractor card's name lines; blank without a card
    QString nip;                  ///< as the card keeps it
    Amount kwota;                 ///< the balance on the kind's own side, after the next month
};

/// Which accounts of a kind a list takes.
struct AccountChoice {
    SettlementKind kind = SettlementKind::receivables;
    bool nonzero_only = true; ///< leave out the accounts whose balance is 0
    QString mask;             ///< only accounts that fit it ("?" any character); empty takes all
};

/// The accounts of the kind that have no sub-accounts, in account order, in one pass over the chart.
std::vector<SettledAccount> settled_accounts(const Book& book, const SettlementRules& rules,
                                             const AccountChoice& choice);

/// The balance of a chart row on the kind's own side: debit less credit for receivables, the reverse for payables.
Amount own_side_balance(SettlementKind kind, const Konto& row);

} // namespace qal
