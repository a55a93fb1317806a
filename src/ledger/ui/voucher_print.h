#pragma once

#include "ledger/voucher.h"

namespace qal {

struct Context;

/// Prints the layout `drk_pk` through the printer dialog; false when the user cancels.
bool print_voucher(const Context& context, const Voucher& voucher);

} // namespace qal
