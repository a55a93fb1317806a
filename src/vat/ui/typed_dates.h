#pragma once

#include "platform/ui/fields.h"
#include "platform/values/result.h"

namespace qal {

/// Refuses the first field that holds something other than a date: it would pass for one left empty on purpose.
Result<> check_typed_dates(std::initializer_list<const ui::DateField*> fields);

} // namespace qal
