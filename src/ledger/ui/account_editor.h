#pragma once

#include "shell/account.h"

namespace qal {

struct Context;

/// Lets the user correct an account or make another from it; an empty one starts a new account.
void nowe_konto(Context& context, const Account& account);

} // namespace qal
