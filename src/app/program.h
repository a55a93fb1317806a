#pragma once

#include "crm/help/ui/help_window.h"
#include "shell/context.h"
#include "shell/ui/shell.h"

namespace qal {

/// What the program takes from the computer that it runs on.
struct Surroundings {
    QString launch_folder;
    Paths paths;
    Clock clock;
    Companions companions = {}; ///< where our companion programs lie
    ui::Handler quit;           ///< leaves the event loop
};

/// The whole program: its state and the shell, with every slot filled.
class Program {
public:
    explicit Program(Surroundings surroundings);

    /// Starts up. Call it from the event loop.
    void start() { shell_.start(); }

    Context& context() { return context_; }
    Shell& shell() { return shell_; }

private:
    Context context_;
    /// Before the shell, which hands it to every "?" of the program.
    HelpObj help_obj_;
    Shell shell_;
};

} // namespace qal
