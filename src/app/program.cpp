/*
 * Assembles the context from the surroundings and fills the shell's slots with handlers that lead
 * back into this Program.
 */
#include "app/program.h"

#include "app/desk.h"
#include "crm/games/ui/games.h"
#include "exchange/tools/ui/predecessor_import_dialog.h"

namespace qal {

// The handlers capture this, so a Program must stay at its address as long as the shell may call
// them. Each member of surroundings is moved out once and is not to be read afterwards.
Program::Program(Surroundings surroundings)
    : context_{.paths = std::move(surroundings.paths),
               .clock = std::move(surroundings.clock),
               .companions = std::move(surroundings.companions),
               .root = {.cur_dir = std::move(surroundings.launch_folder)}},
      shell_(context_, {.book_windows = [this] { return std::make_unique<Desk>(shell_); },
                        .tev_help = [this](const QString& code) { help_obj_.open(code); },
                        .imp_qal = imp_qal,
                        .game1 = [this] { game1(context_.clock); },
                        .game2 = [this] { game2(context_.clock); },
                        .ended = std::move(surroundings.quit)})
{
}

} // namespace qal
