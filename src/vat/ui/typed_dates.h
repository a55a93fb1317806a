#pragma once

#include "platform/ui/fields.h"
#include "platform/ui/window.h"

namespace qal {

/// Refuses on `surface` the first field that holds something other than a date: it would pass for one left empty on
/// purpose. True when it refused.
bool refuse_mistyped_date(ui::Surface& surface, std::initializer_list<ui::DateField*> fields);

} // namespace qal
