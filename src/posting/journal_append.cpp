/*
 * Stamps journal lines with user and time, then writes them and their effect on the balances in
 * one transaction.
 */
#include "posting/journal_append.h"

#include "ledger/balances.h"

namespace qal {

void stamp_line(Zapis& line, const User& user, Date today, DateTime time_rej)
{
    line.uzytkownik = user.has_user;
    line.prac_upd = user.has_prac;
    line.data_rej = today;
    line.time_rej = line.time_upd = time_rej;
}

void append_to_journal(Book& book, const FiscalYear& year, const std::vector<Zapis>& lines)
{
    Transaction transaction = book.write();
    Balances balances(book, year);
    for (const Zapis& line : lines) {
        // The side must be known by now, as its value is taken without a test.
        balances.post({line.konto, line.strona.known().value(), line.kwota, line.ilosc}, JournalKey::of(line).month(),
                      line.symbol == opening_balance_symbol);
        book.insert(ZAPISY, line);
    }
    // Saved once for all lines, before the commit that covers both.
    balances.save();
    transaction.commit();
}

} // namespace qal
