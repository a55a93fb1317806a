#pragma once

#include "platform/values/result.h"
#include "settlement/pairing.h"

// What the user does to an account's lists by hand. Each action changes the lists and the book together, in one
// transaction, and pairs the lists again where the page expects it. The lists were read in a transaction of their
// own, and another copy may have connected, re-keyed, settled or deleted their lines since: so each action first reads
// again the sources that it writes or that its pairing may stamp, and is refused, with nothing written, when one of
// them no longer holds the key or the settled mark that the lists show, or has been deleted. The lists are then to be
// read again.

namespace qal {

/// The rows that an action works on: those marked in each list, else the current one.
struct ChosenRows {
    std::vector<size_t> marked_charges;
    std::vector<size_t> marked_payments;
    std::optional<size_t> current_charge;
    std::optional<size_t> current_payment;

    /// The marked rows of a list, or its current row alone.
    std::vector<size_t> of(List list) const;
};

/// The two sums that a connection joins: the chosen charges' and the chosen payments'.
struct ConnectionSums {
    Amount charges;
    Amount payments;

    bool agree() const { return charges == payments; }
    Amount difference() const { return charges - payments; }
    /// The title of the question to ask when they do not agree.
    QString question_title() const;
};

/// The sums to compare before connecting; refused when either list has no row to connect.
Result<ConnectionSums> check_connection(const AccountSettlement& lists, const ChosenRows& chosen);

/// The key with which the key dialog opens: that of the first chosen charge.
SettlementKey key_to_offer(const AccountSettlement& lists, const ChosenRows& chosen);

/// Gives the chosen charges and payments the key, in the lists and in their sources, which also take the stamp; then
/// pairs again. Refused, and nothing changed, for a key without a symbol or lists without a row to connect, and when
/// a chosen row, or a row under one of their keys or under the new key, has changed in the book.
Result<> connect(Book& book, const Stamp& stamp, AccountSettlement& lists, const ChosenRows& chosen,
                 const SettlementKey& key);

/// Moves a row to the other list, its amount negated and its side turned, and forces its source onto that list, so
/// that every later gathering puts it there too; then pairs again. Refused, and nothing changed, for a row that
/// belongs to no month, and when the row, or a row under its key, has changed in the book.
Result<> move_to_other_list(Book& book, const Stamp& stamp, AccountSettlement& lists, List from, size_t row);

/// Writes a key into a row and its source, as typed, blanks included; no stamp, no pairing. Gives the row's new place
/// in the list's key order. Refused, and nothing changed, when there is no such row or it has changed in the book.
Result<size_t> change_key(Book& book, AccountSettlement& lists, List list, size_t row, const SettlementKey& key);

} // namespace qal
