#include "shell/contractor_cards.h"

#include "shell/texts.h"

namespace qal {

void store_card(Book& book, AdrKnt card)
{
    card.nip_0 = cnv_nip(card.nip);
    if (card.recno == 0)
        book.insert(ADR_KNT, card);
    else
        book.update(ADR_KNT, card);
}

} // namespace qal
