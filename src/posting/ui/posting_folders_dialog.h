#pragma once

namespace qal {

struct Context;

/// Lets the user view and edit the open year's posting folders.
void deks_def(Context& context);

} // namespace qal
