#include "shell/contractor_cards.h"

#include "shell/texts.h"

namespace qal {

namespace {

QString sought_nip(const AdrKnt& card)
{
    return cnv_nip(card.nip);
}

} // namespace

void store_card(Book& book, AdrKnt card)
{
    card.nip_0 = sought_nip(card);
    if (card.recno == 0)
        book.insert(ADR_KNT, card);
    else
        book.update(ADR_KNT, card);
}

bool nip_in_step(const AdrKnt& card)
{
    return card.nip_0 == sought_nip(card);
}

} // namespace qal
