#include "app/program.h"

#include "app/desk.h"

namespace qal {

Program::Program(Surroundings surroundings)
    : context_{.paths = std::move(surroundings.paths),
               .clock = std::move(surroundings.clock),
               .root = {.cur_dir = std::move(surroundings.launch_folder)}},
      shell_(context_,
             {.book_windows = [this] { return std::make_unique<Desk>(shell_); }, .ended = std::move(surroundings.quit)})
{
}

} // namespace qal
