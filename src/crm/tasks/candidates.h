#pragma once

#include "shell/account.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace qal {

class Book;

/// A customer or an employee that a task may name: an account under the group's prefix, with its contractor card.
struct CrmCandidate {
    int kod = 0; ///< the part of the account that the prefix leaves free
    Account konto;
    QString nazwa;                  ///< the account's description in capitals
    std::array<QString, 4> names{}; ///< the card's two name and two address lines; empty without a card
};

/// Visits the accounts under a prefix "999-!!!!" whose code is not 0, in account order, each with its code. With the
/// analytic part "0000" that is every account of the synthetic part, the code being the first analytic segment, so
/// that a first analytic account and each of its sub-accounts give one code in rows of their own; otherwise every
/// account that begins with the whole prefix, the code being the second analytic segment. A prefix with blanks
/// matches nothing.
void for_each_under_prefix(const Book& book, const QString& prefix,
                           const std::function<void(const Account& konto, const QString& opis, int kod)>& visit);

/// The accounts under a prefix, as `for_each_under_prefix` finds them, by description.
std::vector<CrmCandidate> crm_candidates(const Book& book, const QString& prefix);

} // namespace qal
