#pragma once

#include "vat/entry.h"

namespace qal {

/// An entry as the list of a register shows it.
struct ListedEntry : VatEntry {
    QString contractor_text;
};

/// The entries of one register by period and register date, read a page at a time.
class EntryListing {
public:
    EntryListing(const Book& book, VatRegister listed) : book_(&book), register_(std::move(listed)) {}

    /// The nearest `count` entries after `anchor`, or the first ones when it is null.
    std::vector<ListedEntry> after(const ListedEntry* anchor, int count) const { return page(anchor, count, true); }
    /// The nearest `count` entries before `anchor`, or the last ones when it is null; in the list's order too.
    std::vector<ListedEntry> before(const ListedEntry* anchor, int count) const { return page(anchor, count, false); }
    /// The entry as it is now; nothing when it has left the register.
    std::optional<ListedEntry> reread(const ListedEntry& entry) const;
    /// The first entry of that month or, when it has none, of a later one.
    std::optional<ListedEntry> first_from(Month month) const;

private:
    std::vector<ListedEntry> page(const ListedEntry* anchor, int count, bool forwards) const;

    const Book* book_;
    VatRegister register_;
};

} // namespace qal
