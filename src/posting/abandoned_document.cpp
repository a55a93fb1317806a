#include "posting/abandoned_document.h"

#include "ledger/journal.h"
#include "shell/tables/registers.h"

namespace qal {
namespace {

template <class Entry>
void clear_link(Book& book, const Table<Entry>& table, Entry entry)
{
    entry.r_zap = 0;
    entry.m_zap = 0;
    entry.s_zap = 0;
    entry.p_zap = 0;
    book.update(table, entry);
}

bool in_journal(const Book& book, const JournalKey& document)
{
    return document_lines(book, document).with_deleted().exists();
}

template <class Entry>
void unlink(Book& book, const Table<Entry>& table, const Tag<Entry>& by_key, const EntryKey& key)
{
    const auto entry = book.rows(by_key).key(key.rejestr, key.pozycja, key.time_rej).first();
    if (entry && entry->r_zap != 0 && !in_journal(book, {entry->r_zap, entry->m_zap, entry->s_zap, entry->p_zap}))
        clear_link(book, table, *entry);
}

template <class Entry>
void unlink_all(Book& book, const Table<Entry>& table, const Tag<Entry>& by_link, const JournalKey& document)
{
    for (const Entry& entry :
         book.rows(by_link).key(document.rok, document.miesiac, document.stanowisko, document.pozycja).all())
        clear_link(book, table, entry);
}

} // namespace

void unlink_abandoned_entries(Book& book, const JournalKey& document, const std::vector<EntryKey>& entries)
{
    Transaction transaction = book.write();
    // The entries saved in an earlier window of the station, or before the program was last closed, are known only by
    // the key that they took.
    if (document.rok != 0 && !in_journal(book, document)) {
        unlink_all(book, R_ZAKUP, r_zakup2, document);
        unlink_all(book, R_SPRZED, r_sprz2, document);
    }
    for (const EntryKey& key : entries) {
        if (key.kind == RegisterKind::purchases)
            unlink(book, R_ZAKUP, r_zakup3, key);
        else
            unlink(book, R_SPRZED, r_sprz3, key);
    }
    transaction.commit();
}

} // namespace qal
