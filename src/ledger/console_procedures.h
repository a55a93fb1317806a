#pragma once

#include "shell/console.h"

namespace qal {

struct Context;

/// Gives the console the ledger's functions that no window uses: the formulas and the look-ups of single figures.
void add_ledger_procedures(ConsoleProcedures& procedures, const Context& context);

} // namespace qal
