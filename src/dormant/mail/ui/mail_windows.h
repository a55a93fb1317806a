#pragma once

namespace qal {

class ConsoleProcedures;
struct Context;

/// The mail forms (`s_mail`, `drk_mail`, `dr_mail`) and the invoice notice (`pole_mail`) under their own names.
void add_mail_procedures(ConsoleProcedures& procedures, Context& context);

} // namespace qal
