#pragma once

#include "platform/ui/application.h"
#include "platform/values/result.h"
#include "shell/console.h"

namespace qal {

struct Context;

/// What the family's forms ask of the running program.
struct ProgramCalls {
    /// What the test form's hidden right click does: the console for its one user, with the main window closed.
    ui::Handler open_console;
    /// Ends the program in order.
    ui::Handler end_program;
    /// Makes a real folder the working root of this run.
    std::function<Result<>(const QString& folder)> move_root;
};

/// Gives the console the dormant family modules and the developer's forms, which nothing else opens.
void add_family_procedures(ConsoleProcedures& procedures, Context& context, ProgramCalls program);

} // namespace qal
