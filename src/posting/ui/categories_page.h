#pragma once

#include "platform/ui/window.h"

namespace qal {

struct Context;

/// The page "Kategorie dekretów", where the categories of each account mask are kept.
ui::Page* make_categories_page(Context& context);

} // namespace qal
