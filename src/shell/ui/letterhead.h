#pragma once

#include "platform/print/report.h"

namespace qal {

class Clock;
struct Context;
struct Installation;
struct LedgerFlags;
struct ServedCompany;
struct User;

/// What the head of every printout names: the company whose books are kept, the user and, unless the ledger's flags
/// switch it off, the time. A window that prints takes this, not the whole context.
struct PrintedBy {
    const Installation& installation;
    const ServedCompany& company;
    const User& user;
    const LedgerFlags& flags;
    const Clock& clock;

    /// Who prints in the running program.
    static PrintedBy of(const Context& context);
};

/// The head of a printout, made at the moment it is printed.
print::Letterhead letterhead(const PrintedBy& by);

} // namespace qal
