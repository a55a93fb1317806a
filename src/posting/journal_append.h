#pragma once

#include "ledger/journal.h"
#include "shell/fiscal_year.h"
#include "shell/user.h"

namespace qal {

/// Records on a new line who posts it on which day, and the time stamp of its document.
void stamp_line(Zapis& line, const User& user, Date today, DateTime time_rej);

/// Appends finished lines to the journal and adds them to the running figures, all or nothing. The caller holds the
/// posting lock and has checked accounts and sides, and that the lines lie in the active month or the next.
void append_to_journal(Book& book, const FiscalYear& year, const std::vector<Zapis>& lines);

} // namespace qal
