#pragma once

#include "posting/settlement_pick.h"

class QWidget;

namespace qal {

/// The outcome of the entry picker.
struct EntryPick {
    Settled chosen;              ///< the current row; empty when the account has no entries
    std::vector<Settled> marked; ///< every marked row, the chosen one included, in the list's order
};

/// Lets the user pick the entries of an account that a line on `side` settles; nothing when cancelled.
/// The picker opens below `near` when that is given.
std::optional<EntryPick> get_zapisy(const Database& book, const Account& account, std::optional<Side> side = {},
                                    const QWidget* near = nullptr);

} // namespace qal
