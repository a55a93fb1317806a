#pragma once

namespace qal {

class Paths;
struct Installation;
struct WorkingRoot;

/// Shows the about box. True after "zmień": the working root was set anew, and the program must end to use it.
[[nodiscard]] bool sys_info(const Installation& installation, const Paths& paths, const WorkingRoot& root);

} // namespace qal
