#pragma once

#include "ledger/journal_check.h"
#include "shell/fiscal_year.h"

namespace qal {

/// Recomputes `KONTA`, `CALY_ROK` and the active month from the journal, and widens `year` to the journal's first
/// year. It needs the book for itself. After a fault no figure and no setting has changed. `progress` is told the
/// month being replayed ("2025-03"; no text while the journal is read) and a count of lines.
std::optional<RebuildFault> rebuild_ledger(Book& book, FiscalYear& year, const Progress& progress = {});

/// Whose figures are rebuilt.
enum class LedgerKind {
    ordinary,
    central, ///< freshly merged: the journal is packed, and its first calendar year becomes the fiscal year
};

/// Whether the fiscal year's bounds can be believed.
Result<> check_year_bounds(const FiscalYear& year, int latest_year);

/// The work of a rebuild, for a caller that holds the book alone and calls `save_period` after its own commit.
std::optional<RebuildFault> recompute_figures(Book& book, FiscalYear& year, LedgerKind kind, const Progress& progress);

/// Writes the fiscal year and the book's active month to their settings files.
void save_period(const Book& book, const FiscalYear& year);

} // namespace qal
