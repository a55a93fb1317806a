#pragma once

#include "shell/book.h"
#include "shell/tables/chart.h"

namespace qal {

/// Writes a contractor card, the only way one is written: a card without a record number is added, one with it
/// replaces the stored row. `nip_0`, the tax number by which cards are sought, is derived from `nip` on the way: from
/// the whole number as typed or read, which the card keeps cut to its field.
void store_card(Book& book, AdrKnt card);

/// Whether a card's `nip_0` is the one that `store_card` derives from its `nip`, or the whole number that its cut `nip`
/// began.
bool nip_in_step(const AdrKnt& card);

} // namespace qal
