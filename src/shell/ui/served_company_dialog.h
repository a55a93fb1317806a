#pragma once

namespace qal {

struct Context;

/// Edits the name and address of the company that an accounting office serves; refuses in any other installation.
void firm_adr(Context& context);

} // namespace qal
