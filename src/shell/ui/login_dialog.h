#pragma once

namespace qal {

struct Context;

/// Logs a user in to the open book. Whoever was logged in is gone, also when the dialog ends with nobody.
void get_user(Context& context);

} // namespace qal
