#pragma once

#include "platform/values/result.h"
#include "settlement/key.h"
#include "settlement/rules.h"
#include "shell/book.h"

// A pair of compensating entries moves an amount from one settlement key to another outside the ledger. It is made
// on a journal line, whose identity both rows carry, and goes as a pair.

namespace qal {

/// What the user gives for a pair.
struct CompensatingPair {
    SettlementKey key;
    Amount amount;
};

/// Writes the two rows on the payment's journal line: the amount, and then its negation, on the payment side of the
/// kind, under the key. Refused for a zero amount and for a line without a document symbol or number.
Result<> add_compensating_pair(Book& book, SettlementKind kind, const Zapis& payment, const CompensatingPair& pair);

/// Whether the journal line with this identity has compensating entries.
bool has_compensating_entries(const Book& book, const Zapis& line);

/// Removes a compensating entry and the row that was written with it, and no other; gives the count removed.
int remove_compensating_pair(Book& book, RecordNo entry);

} // namespace qal
