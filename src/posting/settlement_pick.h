#pragma once

#include "platform/store/database.h"
#include "shell/tables/journal.h"

#include <set>

namespace qal {

/// The transaction code of a picked entry, which pairs a charge with its payments, as a line being typed takes it.
struct PickedKey {
    QString symbol;
    QString dokument;
    Date z_dnia;

    /// True when neither the symbol nor the document is given.
    bool is_empty() const { return symbol.isEmpty() && dokument.isEmpty(); }
    bool operator==(const PickedKey&) const = default;
};

/// What a line takes from the earlier entry that it settles.
struct Settled {
    PickedKey key;
    Amount kwota;           ///< negated when the entry stands on the side of the settling line
    Side strona = Side::wn; ///< the side of the settling line: the given one, else opposite to the entry's
};

/// The journal entries of an account, by posting date.
Query<Zapis> entries_of(const Database& book, const Account& account);

/// How a line on `side`, when that is known, settles `entry`. An entry without a key is keyed by its own document.
Settled settle(const Zapis& entry, std::optional<Side> side);

/// The same for the entries with these record numbers, in the order of `entries_of`.
std::vector<Settled> settle_all(const Database& book, const std::set<RecordNo>& records, std::optional<Side> side);

} // namespace qal
