#pragma once

#include "shell/tables/documents.h"

namespace qal {

struct Context;

/// Lets the user prepare the lines that move a range's closing balances to another account. Gives those that are to
/// go into the document; none when the user gives up.
std::vector<Dokum> pks_aut(Context& context);

} // namespace qal
