/*
 * Turns journal entries picked by the user into the key, amount and side of the lines that settle
 * them.
 */
#include "posting/settlement_pick.h"

namespace qal {

Query<Zapis> entries_of(const Database& book, const Account& account)
{
    return book.rows(zapisy3).key(account);
}

Settled settle(const Zapis& entry, std::optional<Side> side)
{
    PickedKey key{entry.symbol_k, entry.dokument_k, entry.z_dnia_k};
    if (key.is_empty())
        key = {entry.symbol, entry.dokument, entry.z_dnia_k};
    // An entry of 100 Wn gives 100 Ma when no side is given, and -100 Wn when the side is Wn. An
    // entry of unknown side gives Wn.
    const std::optional<Side> entry_side = entry.strona.known();
    return {key, side && side == entry_side ? -entry.kwota : entry.kwota,
            side.value_or(entry_side == Side::wn ? Side::ma : Side::wn)};
}

std::vector<Settled> settle_all(const Database& book, const std::set<RecordNo>& records, std::optional<Side> side)
{
    std::vector<Zapis> entries;
    const Transaction reading = book.read();
    // Record numbers that no longer lead to an entry are passed over, so the result may be shorter
    // than `records`.
    for (const RecordNo record : records)
        if (const auto entry = book.record(ZAPISY, record))
            entries.push_back(*entry);
    std::ranges::stable_sort(entries, {}, [](const Zapis& entry) {
        return std::tuple(entry.rok, entry.miesiac, entry.data, entry.stanowisko, entry.pozycja, entry.zapis);
    });

    std::vector<Settled> settled;
    for (const Zapis& entry : entries)
        settled.push_back(settle(entry, side));
    return settled;
}

} // namespace qal
