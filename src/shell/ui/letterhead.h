#pragma once

#include "platform/print/report.h"

namespace qal {

struct Context;

/// The company whose books are kept, the user and, unless it is switched off, the time: for every printout.
print::Letterhead letterhead(const Context& context);

} // namespace qal
