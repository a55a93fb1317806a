#pragma once

#include "ledger/ui/account_work.h"
#include "shell/account.h"

namespace qal {

/// Lets the user correct an account or make another from it; an empty one starts a new account.
void nowe_konto(const AccountWork& work, const Account& account);

} // namespace qal
