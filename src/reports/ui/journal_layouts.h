#pragma once

#include "platform/print/report.h"
#include "reports/journal_report.h"
#include "reports/revenue_book.h"

// Each layout refers to the rows that it is given, so it must be printed while they live.

namespace qal {

/// The journal.
print::Report drk_dzi1(const print::Letterhead& letterhead, const JournalChoice& choice, const JournalReport& journal);

/// The opening-balance journal.
print::Report drk_dzi3(const print::Letterhead& letterhead, const std::vector<OpeningLine>& lines);

/// One month of the revenue-and-expense book.
print::Report drk_ksp(const print::Letterhead& letterhead, Month month, const DocumentFilter& filter,
                      const RevenueBook& book);

} // namespace qal
