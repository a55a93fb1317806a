#pragma once

#include "bench/timing.h"

#include <QString>

namespace qal {
class Book;
}

namespace qal::bench {

/// Writes "faktury.xls" of this many invoices and "sprzedaz.xls" of an item each, in Excel 97, then reads them and
/// writes their daily posting files into `folder`, creating the contractors' accounts in the book; the median of three
/// runs, of which the first creates the accounts and the others find them.
Duration workbook_to_posting_files(Book& book, const QString& folder, int invoices);

} // namespace qal::bench
