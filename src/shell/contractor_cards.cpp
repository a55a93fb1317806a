#include "shell/contractor_cards.h"

#include "shell/texts.h"

namespace qal {

namespace {

/// Whether `sought` holds the letters and digits of `nip` and more: those that the cut of a tax number longer than
/// its field took from the stored `nip`.
bool outlasts_cut(const QString& sought, const QString& nip)
{
    const QString derived = cnv_nip(nip);
    return sought.size() > derived.size() && sought.startsWith(derived);
}

/// The tax number by which the card is sought. It comes from the whole number as it was typed or read; a card read
/// back holds its `nip` cut to the field, so while that `nip` stays as `stored` holds it, `stored`'s sought number
/// stands. Without a stored row, a card's own sought number stands by a `nip` that fills the field (a copy of a card).
QString sought_nip(const AdrKnt& card, const std::optional<AdrKnt>& stored)
{
    const AdrKnt& known = stored ? *stored : card;
    const bool may_be_cut = stored || card.nip.size() >= field_of(&AdrKnt::nip).width;
    if (may_be_cut && card.nip == known.nip && outlasts_cut(known.nip_0, known.nip))
        return known.nip_0;
    return cnv_nip(card.nip);
}

} // namespace

void store_card(Book& book, AdrKnt card)
{
    const std::optional<AdrKnt> stored = card.recno == 0 ? std::nullopt : book.record(ADR_KNT, card.recno);
    card.nip_0 = sought_nip(card, stored);
    if (card.recno == 0)
        book.insert(ADR_KNT, card);
    else
        book.update(ADR_KNT, card);
}

bool nip_in_step(const AdrKnt& card)
{
    return card.nip_0 == sought_nip(card, std::nullopt);
}

} // namespace qal
