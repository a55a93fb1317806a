#pragma once

#include "shell/tables/journal.h"

namespace qal {

/// The transaction code by which charges and payments pair: `symbol_k`, `dokument_k` and, where the settings make it
/// part of the key, `z_dnia_k`. Texts compare exactly, letter case included.
struct SettlementKey {
    QString symbol_k;
    QString dokument_k;
    Date z_dnia_k;

    /// The key of a line; without the date, `z_dnia_k` stays empty.
    static SettlementKey of(const Zapis& line, bool with_date);
    /// The key that cleared lines share: "##", "- brak -" and no date.
    static SettlementKey cleared();

    /// Writes the key into a line's three fields.
    void put_into(Zapis& line) const;

    bool operator==(const SettlementKey&) const = default;
    /// The order of the lists: the date first (the empty date before every other), then the symbol, then the document.
    std::strong_ordering operator<=>(const SettlementKey& other) const;
};

} // namespace qal
