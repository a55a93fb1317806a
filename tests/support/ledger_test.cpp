/*
 * Fills the journal and the chart directly through the book, so that tests of the figures choose
 * their own starting rows. Each helper writes in one transaction.
 */
#include "support/ledger_test.h"

#include "ledger/accounts.h"

namespace qal {

RecordNo write_document(Book& book, const JournalKey& key, const std::vector<TestLine>& lines, const QString& symbol)
{
    Transaction transaction = book.write();
    // Stays 0 when there are no lines.
    RecordNo last = 0;
    int zapis = 0;
    for (const TestLine& given : lines) {
        Zapis line{.data = Date(key.rok, key.miesiac, 10),
                   .symbol = symbol,
                   .kwota = given.kwota,
                   .ilosc = given.ilosc,
                   .konto = fill_knt(given.konto),
                   .strona = given.strona};
        // Lines are numbered from 1 in the order given, so three lines get 1, 2 and 3 under the
        // same key.
        key.place(line, ++zapis);
        last = book.insert(ZAPISY, line);
    }
    transaction.commit();
    return last;
}

void LedgerTest::add_accounts(std::initializer_list<const char*> accounts, const QString& rodzaj)
{
    Transaction transaction = book.write();
    for (const char* konto : accounts)
        book.insert(KONTA, {.konto = fill_knt(konto), .rodzaj = rodzaj, .opis = QString("Konto ") + konto});
    transaction.commit();
}

RunningFigures LedgerTest::figures(const char* konto, Measure measure) const
{
    return figures_of(find_account(book, fill_knt(konto)).value(), measure);
}

} // namespace qal
