#pragma once

namespace qal {

class ConsoleProcedures;
struct Context;

/// The service system's schedules, the family's finders and the sibling pickers under their own names. Each opens
/// the family's store of the working root; the employees and customers come from the sibling registers named on the
/// options page.
void add_schedule_procedures(ConsoleProcedures& procedures, Context& context);

} // namespace qal
