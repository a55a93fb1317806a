#pragma once

#include "ledger/register_lookups.h"
#include "vat/amounts.h"
#include "vat/contractors.h"
#include "vat/markers.h"
#include "vat/registers.h"

namespace qal {

/// What identifies a register entry. The time tells apart entries that held one position, one after the other.
struct EntryKey {
    RegisterKind kind = RegisterKind::purchases;
    int rejestr = 0;
    int pozycja = 0;
    DateTime time_rej;

    /// The key without the kind, which the register's number implies.
    operator RegisterKey() const { return {rejestr, pozycja, time_rej}; }
    bool operator==(const EntryKey&) const = default;
};

/// An entry of a purchase or a sales register together with its contractor.
struct VatEntry {
    EntryKey key;
    Month period; ///< the month in which it counts
    QString dokument;
    Date data;          ///< date of the document
    Date register_date; ///< date of receipt or of sale
    Date data_zapl;     ///< payment term; an empty one is stored as the register date
    VatAmounts amounts;
    Markers markers;
    Contractor contractor;
    JournalKey link;   ///< the journal document that carries it; zeros for none
    int licz_porz = 0; ///< its number within the register's month, given at the close or on saving into a closed one
    RecordNo recno = 0;
};

} // namespace qal
