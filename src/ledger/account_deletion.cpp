/*
 * Deletes rows of the chart, and in one case their contractor cards, after testing for
 * sub-accounts, journal lines or a blank in the number. Each deletion opens its write transaction
 * before it looks at the book, so the tests and the removal act on the same state; a refusal
 * returns before the commit.
 */
#include "ledger/account_deletion.h"

#include "ledger/account_helpers.h"
#include "ledger/accounts.h"
#include "platform/values/text.h"

namespace qal {
namespace {

Refusal cannot(const QString& text)
{
    return {text, "Nie da rady..."};
}

// A level 3 account is matched whole; a shallower one by its short form, so that lines beneath it
// count too.
bool carries_lines(const Book& book, const Account& account, bool deleted_lines_count)
{
    const auto lines = book.rows(zapisy3).with_deleted(deleted_lines_count).only(&Zapis::konto);
    return (account.level() == 3 ? lines.key(account) : lines.prefix(account.short_form())).exists();
}

} // namespace

// The padding makes a number shorter than the full length count as having a blank too.
bool has_blank(const Account& account)
{
    return pad_right(account.text(), Account::length).contains(u' ');
}

Result<> check_account_removable(const Book& book, const Account& account, bool deleted_lines_count)
{
    if (!last_an(book, account))
        return cannot("Najpierw usuń subkonta...");
    if (carries_lines(book, account, deleted_lines_count))
        return cannot("Nie mogę usunąć konta, na którym są zapisy...");
    return {};
}

Result<> remove_account(Book& book, const Konto& row, bool deleted_lines_count)
{
    Transaction transaction = book.write();
    if (const auto removable = check_account_removable(book, row.konto, deleted_lines_count); !removable)
        return removable;
    book.remove(KONTA, row.recno);
    transaction.commit();
    return {};
}

Result<> remove_blank_account(Book& book, const Konto& row)
{
    Transaction transaction = book.write();
    // The number as stored now: the one on the screen may have been corrected by another copy since.
    const auto stored = book.record(KONTA, row.recno);
    // A row that is already gone counts as success, as there is nothing left to do.
    if (!stored || stored->deleted)
        return {};
    if (!has_blank(stored->konto))
        return cannot("Numer tego konta został w międzyczasie poprawiony...");
    book.remove(KONTA, row.recno);
    transaction.commit();
    return {};
}

Result<> remove_idle_sub_accounts(Book& book, const Account& parent, bool deleted_lines_count)
{
    if (parent.level() == 3)
        return Refusal{"Ale śmieszne...", "To konto nie ma analityki...", {}, 4};

    Transaction transaction = book.write();
    for (const Konto& row : glebiej(book, parent).only(&Konto::konto).all()) {
        // Each row is judged by itself: with lines on 201-0001-000002 alone, 201-0001 stays and an
        // idle 201-0001-000001 goes.
        if (carries_lines(book, row.konto, deleted_lines_count))
            continue;
        book.remove(KONTA, row.recno);
        book.remove(book.rows(adr_knt1).key(row.konto));
    }
    transaction.commit();
    return {};
}

} // namespace qal
