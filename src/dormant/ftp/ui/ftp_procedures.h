#pragma once

namespace qal {

class ConsoleProcedures;
struct Context;

/// The FTP routines under their own names. Each line names the server ("host" or "host:port") and the user; the
/// password is asked for in a masked field, so that it never stands in the console's log.
void add_ftp_procedures(ConsoleProcedures& procedures, const Context& context);

} // namespace qal
