/*
 * Resets the link fields of the given register entries in a single transaction, so the changes
 * take effect together or not at all. The kind in each key chooses between the purchase and the
 * sales table, and a lookup in the journal decides whether the link may go.
 */
#include "posting/abandoned_document.h"

#include "ledger/journal.h"
#include "shell/tables/registers.h"

namespace qal {
namespace {

template <class Entry>
void unlink(Book& book, const Table<Entry>& table, const Tag<Entry>& by_key, const EntryKey& key)
{
    auto entry = book.rows(by_key).key(key.rejestr, key.pozycja, key.time_rej).first();
    // An r_zap of 0 stands for no link, so entries that are gone or hold none are passed over.
    if (!entry || entry->r_zap == 0)
        return;
    if (document_lines(book, {entry->r_zap, entry->m_zap, entry->s_zap, entry->p_zap}).first())
        return;
    entry->r_zap = 0;
    entry->m_zap = 0;
    entry->s_zap = 0;
    entry->p_zap = 0;
    book.update(table, *entry);
}

} // namespace

void unlink_abandoned_entries(Book& book, const std::vector<EntryKey>& entries)
{
    if (entries.empty())
        return;
    Transaction transaction = book.write();
    for (const EntryKey& key : entries) {
        if (key.kind == RegisterKind::purchases)
            unlink(book, R_ZAKUP, r_zakup3, key);
        else
            unlink(book, R_SPRZED, r_sprz3, key);
    }
    transaction.commit();
}

} // namespace qal
