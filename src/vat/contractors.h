#pragma once

#include "shell/tables/chart.h"

namespace qal {

class Book;

#define CONTRACTOR_FIELDS(FIELD) \
    FIELD(nip, C<15>)            \
    FIELD(nazwa_1, C<50>)        \
    FIELD(nazwa_2, C<50>)        \
    FIELD(nazwa_3, C<50>)        \
    FIELD(nazwa_4, C<50>)        \
    FIELD(kraj, C<3>)
/// What an entry's contractor row and a contractor card have in common: two name lines, two address lines.
QAL_ROW(Contractor, CONTRACTOR_FIELDS);

/// The contractor as tables keep it: a tax number too long for them loses its separators rather than its last digit.
Contractor fitted_for_storing(Contractor contractor);

/// The card of an account; nothing for a blank number and for "000-0000-000000", which many cards may bear.
std::optional<AdrKnt> card_of_account(const Book& book, const Account& account);
/// The first card whose tax number begins with the typed letters and digits; nothing when there are none.
std::optional<AdrKnt> card_by_nip_prefix(const Book& book, const QString& typed);
/// Whether the card's names or tax number hold the text, in any letter case.
bool card_mentions(const AdrKnt& card, const QString& text);
/// Whether the account lies in a group of contractors such as "201-0000" or "202-0001".
bool fun_ok_ktr(const QString& group, const Account& account);

/// Adds a card for the contractor unless one has its tax number.
void add_missing_card(Book& book, const Contractor& contractor, const Account& account, Date today);
/// Gives the card with the contractor's tax number its names and country, adding it when missing.
/// A contractor without a tax number has no card.
void overwrite_card(Book& book, const Contractor& contractor, Date today);

} // namespace qal
