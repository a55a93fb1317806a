/*
 * Builds, writes back and orders the pairing key. Its ordering yields equal exactly where the
 * defaulted `==` holds, which pairing needs because it sorts by one and gathers runs of equal keys
 * by the other.
 */
#include "settlement/key.h"

namespace qal {

SettlementKey SettlementKey::of(const Zapis& line, bool with_date)
{
    return {line.symbol_k, line.dokument_k, with_date ? line.z_dnia_k : Date()};
}

SettlementKey SettlementKey::cleared()
{
    return {"##", "- brak -", {}};
}

void SettlementKey::put_into(Zapis& line) const
{
    line.symbol_k = symbol_k;
    line.dokument_k = dokument_k;
    line.z_dnia_k = z_dnia_k;
}

std::strong_ordering SettlementKey::operator<=>(const SettlementKey& other) const
{
    if (const auto by_date = z_dnia_k <=> other.z_dnia_k; by_date != 0)
        return by_date;
    // `compare` gives an int of any size, so `<=> 0` reduces it to its sign.
    if (const int by_symbol = symbol_k.compare(other.symbol_k); by_symbol != 0)
        return by_symbol <=> 0;
    return dokument_k.compare(other.dokument_k) <=> 0;
}

} // namespace qal
