#pragma once

namespace qal {

class ConsoleProcedures;
struct Context;

/// The fiscal printer's receipt and the raw line output under their own names, over one item list and one collected
/// text that last as long as the program.
void add_fiscal_procedures(ConsoleProcedures& procedures, const Context& context);

} // namespace qal
