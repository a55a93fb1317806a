/*
 * Closes the active month, numbers the VAT register entries of a month, and lets the active month
 * be chosen by hand. A close moves the balances and numbers the entries in one write transaction,
 * and the month file is mended only after the commit. Entries added later to a closed month get
 * their number singly, from `next_number`.
 */
#include "ledger/month_close.h"

#include "ledger/balances.h"
#include "shell/month_file.h"
#include "shell/tables/registers.h"

#include <algorithm>

namespace qal {

namespace {

// Counts through the entries in the tag's order and writes only those whose number changes: stored
// numbers 1, 3, 0 become 1, 2, 3 with two updates. The rows are all loaded first, so the updates
// do not disturb the walk.
template <class Entry>
void number_entries(Book& book, const Table<Entry>& table, const Tag<Entry>& by_month, int rejestr, Month month)
{
    int number = 0;
    for (Entry& entry : book.rows(by_month).key(rejestr, month.year, month.month).only(&Entry::licz_porz).all()) {
        if (std::exchange(entry.licz_porz, number + 1) != number + 1)
            book.update(table, entry, &Entry::licz_porz);
        ++number;
    }
}

template <class Entry>
int next_number(const Book& book, const Tag<Entry>& by_month, const Entry& entry)
{
    // With April active, an entry of March goes on to take a number, and one of April or later
    // gets 0.
    if (Month{entry.rok, entry.miesiac} >= book.active_month())
        return 0;
    // The highest number is sought rather than a count, so that gaps cause no duplicate: after 1,
    // 2 and 5 comes 6.
    int last = 0;
    book.rows(by_month)
        .key(entry.rejestr, entry.rok, entry.miesiac)
        .only(&Entry::licz_porz)
        .for_each([&](const Entry& row) { last = std::max(last, row.licz_porz); });
    return last + 1;
}

} // namespace

Result<> check_month_close(Month month, const FiscalYear& year, Date today)
{
    const QString title = "Operacja niedostepna !!!";
    if (Month::of(today) == month)
        return Refusal{"Czy naprawde chciales zamknac miesiac zanim on sie naprawde skonczy ?", title};
    if (month >= year.last)
        return Refusal{"Aby rozpoczac ksiegowanie nowego roku nalezy otworzyc kopie ksiegi", title};
    return {};
}

bool kon_m(Book& book, const FiscalYear& year, Month month)
{
    // Opened before the active month is compared, so that the month cannot change between the test
    // and the close. The early return leaves without a commit.
    Transaction transaction = book.write();
    Balances balances(book, year);
    if (balances.active_month() != month)
        return false;
    balances.close_month();
    balances.save();
    number_register_entries(book, month);
    transaction.commit();

    mend_month_file(book);
    return true;
}

void number_register_entries(Book& book, Month month)
{
    // Within a close or a rebuild this work belongs to the caller's transaction; called alone, it
    // numbers all registers together or none.
    Transaction transaction = book.write();
    for (const Rejestr& row : book.rows(rejestry).all()) {
        if (row.status.is_purchases())
            number_entries(book, R_ZAKUP, r_zakup1, row.rejestr, month);
        else
            number_entries(book, R_SPRZED, r_sprz1, row.rejestr, month);
    }
    transaction.commit();
}

int number_in_month(const Book& book, const Zakup& entry)
{
    return next_number(book, r_zakup1, entry);
}

int number_in_month(const Book& book, const Sprzedaz& entry)
{
    return next_number(book, r_sprz1, entry);
}

Result<> set_month_by_hand(Book& book, const FiscalYear& year, int month)
{
    if (month < 1 || month > 12)
        return nic_z_tego("Miesiąc musi być liczbą od 1 do 12...");
    Transaction transaction = book.write();
    const std::optional<Month> chosen = typed_month(year, book.active_month(), month);
    if (!chosen)
        return nic_z_tego(QString("Rok bilansowy %1 nie ma miesiąca %2...").arg(year.text()).arg(month));
    book.set_active_month(*chosen);
    transaction.commit();

    mend_month_file(book);
    return {};
}

} // namespace qal
