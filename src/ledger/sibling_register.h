#pragma once

#include "platform/values/row.h"

// The central contractor registers that sibling systems of the family keep as DBF tables. Folders are real paths.

namespace qal {

#define SIBLING_CARD_FIELDS(FIELD)       \
    FIELD(kod, N<6>)                     \
    FIELD(nazwa, C<60>) /* short name */ \
    FIELD(nazwa_1, C<60>)                \
    FIELD(nazwa_2, C<60>)                \
    FIELD(nazwa_3, C<60>)                \
    FIELD(nazwa_4, C<60>)                \
    FIELD(nip, C<15>)                    \
    FIELD(nip_0, C<15>)                  \
    FIELD(info, M)
/// The fields of a sibling's card that this program uses.
QAL_ROW(SiblingCard, SIBLING_CARD_FIELDS);

/// Whose cards a register holds.
enum class SiblingTable { customers, suppliers };

/// Whether the folder holds the database of one of the systems that keep customers and suppliers.
bool has_sibling_container(const QString& folder);

/// All cards of a register, as stored. Throws when it cannot be read.
std::vector<SiblingCard> read_sibling_cards(const QString& folder, SiblingTable table);

} // namespace qal
