#pragma once

#include "platform/values/date.h"
#include "platform/values/error.h"

namespace qal {

/// Tells the user of a failed operation, in the words that its kind calls for.
void show_error(const Error& error, DateTime now);

} // namespace qal
