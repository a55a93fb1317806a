#pragma once

#include "platform/ui/application.h"
#include "shell/console.h"

namespace qal {

struct Context;

/// Gives the console the dormant family modules and the developer's forms, which nothing else opens. `open_console`
/// is what the test form's hidden right click does: the console for its one user, with the main window closed;
/// `end_program` ends the program in order.
void add_family_procedures(ConsoleProcedures& procedures, Context& context, ui::Handler open_console,
                           ui::Handler end_program);

} // namespace qal
