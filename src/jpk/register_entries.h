#pragma once

#include "shell/book.h"
#include "shell/tables/registers.h"
#include "shell/yes_no.h"

namespace qal {

/// Whether a marker of a register entry is set.
inline bool is_marked(YesNo marker)
{
    return marker.is_yes();
}

/// A register entry with what an audit file tells of it besides.
template <class Row>
struct ReportedEntry {
    Row row;
    Adres contractor;
    Date issued;            ///< empty only when the entry has no date at all
    Date second_date;       ///< of sale or receipt; empty unless it differs from `issued`
    bool withdrawn = false; ///< from a register of withdrawn VAT
};

/// The month's sales, register after register and in the order of their entry. `list` holds register numbers
/// separated by commas; an empty one takes all registers.
std::vector<ReportedEntry<Sprzedaz>> reported_sales(const Book& book, Month month, const QString& list);
/// The same for purchases.
std::vector<ReportedEntry<Zakup>> reported_purchases(const Book& book, Month month, const QString& list);

} // namespace qal
