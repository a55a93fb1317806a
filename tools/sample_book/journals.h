#pragma once

#include "shell/book.h"
#include "shell/fiscal_year.h"

namespace qal::sample {

/// Types and posts the firm's opening balance and its business from January to June, and closes four months.
void post_half_year(Book& book, const FiscalYear& year);

/// Grows the chart to 5,000 leaf accounts, writes a year's journal of exactly `lines` lines and rebuilds the figures.
void fill_large_journal(Book& book, FiscalYear& year, qint64 lines);

} // namespace qal::sample
