/*
 * Keeps the posting lock as the first row of BLOK, where station 0 means free and a missing row
 * counts as free too. Work under the lock shares one outer transaction with the taking and the
 * freeing, so other users of the book get all of it or nothing.
 */
#include "posting/posting_lock.h"

#include "platform/values/error.h"
#include "shell/tables/documents.h"

namespace qal {

namespace {

void set_holder(Book& book, int station, DateTime now)
{
    Transaction transaction = book.write();
    if (const auto lock = book.rows(BLOK).first())
        book.update(BLOK, Blok{station, now, lock->recno});
    else
        book.insert(BLOK, {station, now});
    transaction.commit();
}

} // namespace

int posting_lock_holder(const Book& book)
{
    const auto lock = book.rows(BLOK).first();
    return lock ? lock->stanowisko : 0;
}

void release_posting_lock(Book& book, DateTime now)
{
    set_holder(book, 0, now);
}

bool under_posting_lock(Book& book, int station, const Clock& clock, const std::function<void()>& work)
{
    try {
        Transaction transaction = book.write();
        if (posting_lock_holder(book) != 0)
            return false;
        set_holder(book, station, clock.now());
        work();
        release_posting_lock(book, clock.now());
        transaction.commit();
        return true;
    } catch (const Error& error) {
        // A busy error thrown by `work` itself ends here too and gives false; the other kinds go
        // on to the caller.
        if (error.kind() != ErrorKind::busy)
            throw;
        return false;
    }
}

} // namespace qal
