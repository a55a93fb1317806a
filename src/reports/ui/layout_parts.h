#pragma once

#include "ledger/figures.h"
#include "platform/print/report.h"
#include "shell/tables/journal.h"

// What the layouts of the reports have in common.

namespace qal {

/// "MARZEC 2025"
QString month_title(Month month);

/// A debit and a credit column under one head, appended to `columns`.
void add_sides(std::vector<print::Column>& columns, const QString& head);
/// The same two cells, appended to `cells`.
void add_sides(print::Cells& cells, Sides sides);
/// The sums of those two columns, as a table's `worked_out_from` gives them.
std::vector<Quantity> sums_of(Sides sides);

/// A line's number in the journal: "03/01/000123".
QString journal_number(const Zapis& line);
/// A document as "FV 12/03", the symbol not repeated when the number begins with it.
QString document_text(const QString& symbol, const QString& number);
/// A line's source document.
inline QString document_text(const Zapis& line)
{
    return document_text(line.symbol, line.dokument);
}
/// A line's two descriptions as one.
QString description(const Zapis& line);
/// A line's amount in the debit column, else nothing.
print::Cell debit(const Zapis& line);
/// A line's amount in the credit column, else nothing.
print::Cell credit(const Zapis& line);

/// Who drew the printout up, checked and approved it.
print::Signatures signatures(const print::Letterhead& letterhead);

} // namespace qal
