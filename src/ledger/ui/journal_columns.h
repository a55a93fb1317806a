#pragma once

#include "platform/ui/grid.h"
#include "shell/tables/journal.h"

namespace qal {

class Book;

/// The columns that the journal and the lists made from it have in common.
std::vector<ui::Column<Zapis>> journal_columns();

/// "Kwota WN" or "Kwota MA": the amount of the lines of that side, blank for the others and for zero.
ui::Column<Zapis> side_column(Side side);

/// Pages the lines of a list of record numbers, which may be most of the journal.
ui::Pager<Zapis> journal_pager(const Book& book, std::vector<RecordNo> found);

} // namespace qal
