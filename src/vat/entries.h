#pragma once

#include "platform/values/progress.h"
#include "vat/entry.h"

namespace qal {

/// Who saves an entry, and on which day.
struct EntryAuthor {
    QString login;
    Date today;
};

/// The entry with its contractor; nothing when it has been deleted or moved.
std::optional<VatEntry> find_entry(const Book& book, const EntryKey& key);

/// The position that the register's next entry takes. Every writer asks for it inside its own transaction.
int next_entry_position(const Book& book, RegisterKind kind, int rejestr);

/// Checks a new entry and stores it at the next position of the register that its key names, with its contractor.
/// A tax number that has no card gets one, with `contractor_account`. Returns the completed key.
Result<EntryKey> add_entry(Book& book, const EntryAuthor& author, VatEntry entry,
                           const Account& contractor_account = {});

/// Checks a corrected entry and writes it over the one stored under `stored`. Under another register number in its
/// key it moves to that register's next position. Its registration time, journal link and ordinal stay.
Result<EntryKey> correct_entry(Book& book, const EntryAuthor& author, const EntryKey& stored, VatEntry entry);

/// The refusal for an entry that is no longer stored under its key.
Refusal entry_is_gone();

/// Deletes an entry with its contractor row; one that is already gone is no failure.
void delete_entry(Book& book, const EntryKey& key);
/// Deletes the register's entries that count in the months `from` to `to`, both included.
void delete_entries(Book& book, const VatRegister& of_register, Month from, Month to, const Progress& progress = {});

} // namespace qal
