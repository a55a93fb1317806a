#pragma once

#include "ledger/sibling_register.h"

namespace qal {

/// Lets the user choose one of the cards of a sibling system's register.
std::optional<SiblingCard> ktr_qal(SiblingTable table, std::vector<SiblingCard> cards);

/// The two name lines of a card as one.
QString sibling_name(const SiblingCard& card);
/// Its two address lines as one.
QString sibling_address(const SiblingCard& card);

} // namespace qal
