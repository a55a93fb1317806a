#pragma once

#include "ledger/account_card.h"

namespace qal {

struct Context;

/// Prints an account card through the printer dialog; false when the user cancels.
bool drk_k1(const Context& context, const AccountCard& card);

} // namespace qal
