#pragma once

#include "ledger/ui/options_page.h"

namespace qal {

struct Context;

/// The options group that names the sibling systems' registers, their account groups and the companions' folder.
OptionsGroup* sibling_register_group(Context& context);

} // namespace qal
