#pragma once

#include "platform/ui/window.h"

namespace qal {

struct Context;

/// The page "Przeksięgowania automatyczne", where the re-posting rules are kept.
ui::Page* make_reposting_page(Context& context);

} // namespace qal
