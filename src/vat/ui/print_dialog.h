#pragma once

#include "vat/registers.h"

namespace qal {

struct Context;

/// Asks what to print of the active register, or of all registers of its kind, and prints it.
void rej_druk(Context& context, const std::optional<VatRegister>& active);

} // namespace qal
