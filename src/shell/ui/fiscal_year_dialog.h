#pragma once

#include "shell/book_opening.h"

namespace qal {

/// Lets the user confirm or change what a new book starts with, and saves it; false after "Rezygnacja".
bool def_rbl(Book& book, const YearStart& proposed);

/// "zmień / blokuj": edits the open book's fiscal year, active month and lock. The lock holds even after "Rezygnacja".
/// A changed year is saved in `folder`, the book's own.
void edit_fiscal_year(Book& book, FiscalYear& year, const QString& folder);

} // namespace qal
