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

/// What the settlements page and the note builder show of the account that they take as the chosen one, and what
/// their buttons go by.
struct ChosenAccount {
    SettledAccount account;   ///< blank when none is chosen
    std::optional<Konto> row; ///< its row of the chart, when it is there
    bool has_lines = false;   ///< the journal holds a line of it

    /// The account, three blanks and the description; name lines 1 and 2; 3 and 4; the tax number.
    QString contractor() const;
    /// The balance on the kind's own side, "99,999,999,999.99" trimmed; empty without a row of the chart.
    QString balance(SettlementKind kind) const;

    static ChosenAccount of(const Book& book, const SettledAccount* account);
};

} // namespace qal
