#pragma once

#include "platform/print/report.h"
#include "reports/account_entries.h"

// Each layout refers to the rows that it is given, so it must be printed while they live.

namespace qal {

/// An account's entries in the open book, with what is carried over from before the period.
print::Report drk_zaps(const print::Letterhead& letterhead, const EntriesChoice& choice, const AccountEntries& entries);

/// An account's entries across the year books.
print::Report drk_zapa(const print::Letterhead& letterhead, const EntriesChoice& choice, const AccountEntries& entries);

/// One day of the cash report.
print::Report kas_dr(const print::Letterhead& letterhead, const Account& account, const QString& name,
                     const CashDay& day);

} // namespace qal
