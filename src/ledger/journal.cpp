#include "ledger/journal.h"

namespace qal {

Query<Zapis> document_lines(const Book& book, const JournalKey& key)
{
    return book.rows(zapisy1).key(key.rok, key.miesiac, key.stanowisko, key.pozycja);
}

JournalKey next_position(const Book& book, Month month, int station)
{
    // A deleted document keeps its number: what points at it, and its restoring, must not meet another one there.
    const auto last =
        book.rows(zapisy1).key(month.year, month.month, station).with_deleted().only(&Zapis::pozycja).last();
    return {month.year, month.month, station, last ? last->pozycja + 1 : 1};
}

} // namespace qal
