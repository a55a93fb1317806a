#pragma once

#include "shell/book.h"
#include "vat/entry.h"

// Purchases and sales lie in two tables of different rows. A rule is written once, for an `EntryTable`, and
// `with_entry_table` runs it on the right one.

namespace qal {

/// One of the two tables of entries.
template <class StoredRow>
struct EntryTable {
    using Row = StoredRow;

    RegisterKind kind;
    const Table<Row>& table;
    const Tag<Row>& by_period; ///< register, year, month, register date
    const Tag<Row>& by_key;    ///< register, position, registration time
    Date Row::*register_date;

    /// The row as an entry, still without its contractor.
    VatEntry read(const Row& row) const;
    /// Puts the entry into a row, whose other fields stay.
    void write(const VatEntry& entry, Row& row) const;

    /// The stored row of a key.
    std::optional<Row> find(const Book& book, const EntryKey& key) const
    {
        return book.rows(by_key).key(key.rejestr, key.pozycja, key.time_rej).first();
    }
};

/// The result of `work(table)` for the table of that kind.
template <class Work>
auto with_entry_table(RegisterKind kind, Work work)
{
    if (kind == RegisterKind::purchases)
        return work(EntryTable<Zakup>{kind, R_ZAKUP, r_zakup1, r_zakup3, &Zakup::data_wp});
    return work(EntryTable<Sprzedaz>{kind, R_SPRZED, r_sprz1, r_sprz3, &Sprzedaz::data_sp});
}

/// The contractor row of an entry, as a query.
Query<Adres> contractor_row(const Book& book, const EntryKey& key);

} // namespace qal
