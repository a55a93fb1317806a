/*
 * Reads a register's entries in the order of the period index and joins each with its contractor's
 * text. A page has no stored cursor: its starting place is rebuilt from the anchor entry, so
 * successive pages can be read in separate transactions.
 */
#include "vat/listing.h"

#include "vat/entry_tables.h"

namespace qal {
namespace {

template <class Row>
ListedEntry listed(const Book& book, const EntryTable<Row>& table, const Row& row)
{
    return {table.read(row), fun_ktr_rej(book, RegisterKey::of(row))};
}

template <class Row>
std::optional<ListedEntry> listed(const Book& book, const EntryTable<Row>& table, const std::optional<Row>& row)
{
    return row ? std::optional(listed(book, table, *row)) : std::nullopt;
}

} // namespace

std::vector<ListedEntry> EntryListing::page(const ListedEntry* anchor, int count, bool forwards) const
{
    // One transaction spans the rows and the contractor lookups, so that a page shows a single
    // state of the book.
    Transaction reading = book_->read();
    std::vector<ListedEntry> entries;
    with_entry_table(register_.kind, [&]<class Row>(EntryTable<Row> table) {
        auto rows = book_->rows(table.by_period).key(register_.number);
        if (anchor) {
            // This row is never stored; it only marks a place in the index. `write` leaves the
            // record number alone, so it is set here.
            Row place{.recno = anchor->recno};
            table.write(*anchor, place);
            rows = forwards ? rows.after(place) : rows.before(place);
        }
        (forwards ? rows : rows.backwards()).limit(count).for_each([&](const Row& row) {
            entries.push_back(listed(*book_, table, row));
        });
    });
    // Backwards the nearest entry comes first: before entry 7, a count of 3 reads 6, 5, 4 and
    // returns 4, 5, 6.
    if (!forwards)
        std::ranges::reverse(entries);
    return entries;
}

std::optional<ListedEntry> EntryListing::reread(const ListedEntry& entry) const
{
    return with_entry_table(register_.kind, [&](auto table) {
        // The record number finds the row even after its key has changed, hence the check that it
        // is still in this register.
        auto row = book_->record(table.table, entry.recno);
        if (row && (row->deleted || row->rejestr != register_.number))
            row.reset();
        return listed(*book_, table, row);
    });
}

std::optional<ListedEntry> EntryListing::first_from(Month month) const
{
    return with_entry_table(register_.kind, [&](auto table) {
        const auto rows = book_->rows(table.by_period).key(register_.number);
        return listed(*book_, table, rows.from(month.year, month.month).first());
    });
}

} // namespace qal
