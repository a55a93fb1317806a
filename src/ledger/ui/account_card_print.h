#pragma once

#include "ledger/account_card.h"

namespace qal {

struct PrintedBy;

/// Prints an account card through the printer dialog; false when the user cancels.
bool drk_k1(const PrintedBy& printer, const AccountCard& card);

} // namespace qal
