#pragma once

#include "platform/print/report.h"
#include "reports/category_entries.h"

namespace qal {

/// The list of a category's lines, in groups of the sort that the page shows: `kat_lism` by month, `kat_lisk` by
/// account, `kat_lisd` by day, and `kat_list1` or `kat_list2` by the first or the second category.
print::Report kat_lis(const print::Letterhead& letterhead, const QString& opis_kat, EntrySort sort,
                      const CategoryKind& type, const std::vector<Zapis>& lines);

/// `kat_agr`: the totals of a category's lines by one criterion.
print::Report kat_agr(const print::Letterhead& letterhead, const QString& opis_kat,
                      const std::vector<EntryTotal>& totals);

/// The layout that the sort prints through: for a sort by category, the layout of the other type's category.
QString entries_layout(EntrySort sort, const CategoryKind& type);

} // namespace qal
