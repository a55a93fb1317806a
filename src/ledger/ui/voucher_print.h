#pragma once

#include "ledger/voucher.h"

namespace qal {

struct PrintedBy;

/// Prints the layout `drk_pk` through the printer dialog; false when the user cancels.
bool print_voucher(const PrintedBy& printer, const Voucher& voucher);

} // namespace qal
