#pragma once

#include "shell/console.h"

namespace qal {

struct Context;

/// Gives the console the shell's service tools and the spare windows and functions of the family's library.
void add_shell_procedures(ConsoleProcedures& procedures, Context& context);

} // namespace qal
