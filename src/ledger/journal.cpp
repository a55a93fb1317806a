#include "ledger/journal.h"

namespace qal {

Query<Zapis> document_lines(const Book& book, const JournalKey& key)
{
    return book.rows(zapisy1).key(key.rok, key.miesiac, key.stanowisko, key.pozycja);
}

JournalKey next_position(const Book& book, Month month, int station)
{
    const auto last = book.rows(zapisy1).key(month.year, month.month, station).only(&Zapis::pozycja).last();
    return {month.year, month.month, station, last ? last->pozycja + 1 : 1};
}

} // namespace qal
