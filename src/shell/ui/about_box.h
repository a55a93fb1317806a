#pragma once

namespace qal {

struct Context;

/// Shows the about box. True after "zmień": the working root was set anew, and the program must end to use it.
[[nodiscard]] bool sys_info(const Context& context);

} // namespace qal
