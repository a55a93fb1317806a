#pragma once

#include "shell/tables/crm.h"

// What the lists of CRM records show of a record, the same on the CRM page and in an account's list.

namespace qal {

/// A closed record's closing day; otherwise the due date with the due hour in brackets, "2025.03.20 (10:00)".
QString due_text(const Crm& record);
/// The counterparty's code in six places with its kind in brackets, "     7 (O)".
QString counterparty_text(const Crm& record);
/// The category as it was registered; the settlement letters' category 2 without a sub-category reads
/// "... nieklasyfikowany".
QString category_text(const Crm& record);
/// The contact person with the telephone in brackets.
QString contact_text(const Crm& record);
/// The first `count` lines of a memo as it reads `width` characters wide, each trimmed and joined by blanks. A line
/// ends at a carriage return (the stored break), a line feed or both; a longer one wraps at its last blank within the
/// width, or is cut there when it has none.
QString first_lines(const QString& memo, int count = 4, int width = 50);

/// A typed text as a memo keeps it, each line ending in a bare carriage return.
QString memo_of_typed(QString typed);
/// A memo as a text box shows it.
QString memo_to_show(QString memo);

} // namespace qal
