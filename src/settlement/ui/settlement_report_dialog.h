#pragma once

#include "settlement/accounts.h"

namespace qal {

struct SettlementShare;

/// `raps_nal`: the settlement state and the ageing of open items over the page's account list, printed and copied
/// to a file. `accounts` is the page's list of the kind, `current` its chosen account.
void raps_nal(const SettlementShare& share, SettlementKind kind, const std::vector<SettledAccount>& accounts,
              const Account& current);

} // namespace qal
