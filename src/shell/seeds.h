#pragma once

#include <QStringList>

namespace qal {

class Book;

/// Adds the few rows without which a book cannot work and fills `nip_0` where it is new. A book that needs nothing
/// is not written to, so opening it never waits for another copy.
void seed_book(Book& book);

/// The currencies that a station offers: "PLN", then every code of the rate table.
QStringList offered_currencies(const Book& book);

} // namespace qal
