#pragma once

#include "platform/files/keyed_lines.h"
#include "shell/book.h"

namespace qal {

/// The overpayment that the return of this month and type ("M" or "K") carried forward; 0 when none is stored.
/// A return that this book lacks is sought in the book of the year before.
Amount stored_overpayment(const Book& book, Month month, const QString& type);

/// Stores the figures of the companion's reply in `DEC_VAT`. False, and nothing stored, when it holds none.
bool store_return(Book& book, const std::vector<KeyedLine>& reply, DateTime now);

} // namespace qal
