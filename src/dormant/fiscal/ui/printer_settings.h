#pragma once

#include <QString>

namespace qal {

class ConsoleProcedures;
struct Context;

/// `ustaw_druk`: makes sure that the computer's folder of the list exists, then opens the dialog that keeps a printer
/// for each kind of document of each sibling system.
void ustaw_druk(const Context& context);

/// `ustaw_druk` and `ask_druk` under their own names.
void add_printer_procedures(ConsoleProcedures& procedures, const Context& context);

} // namespace qal
