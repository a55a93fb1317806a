/*
 * Overwrites all three key fields of one journal line through `Book::change` and passes on its
 * result.
 */
#include "settlement/key_clearing.h"

#include "settlement/key.h"

namespace qal {

bool clear_settlement_key(Book& book, RecordNo line)
{
    return book.change(ZAPISY, line, [](Zapis& row) { SettlementKey::cleared().put_into(row); });
}

} // namespace qal
