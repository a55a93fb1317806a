/*
 * Finds accounts for a picker by walking the chart under a prefix and keeping the rows of the
 * wanted level that pass the filter. One read transaction spans the walk, so each account and its
 * card come from the same state of the book.
 */
#include "ledger/account_search.h"

#include "platform/values/text.h"
#include "shell/book.h"
#include "shell/polish_letters.h"
#include "shell/tables/chart.h"
#include "shell/texts.h"

#include <QStringList>

namespace qal {
namespace {

QString folded(const QString& text)
{
    return cnv_pl_plain(upper(text));
}

bool is_of_level(const Account& account, int level)
{
    return level > 3 || (account.level() == level && !account.is_none());
}

// The filter must already be folded. A card without a tax number skips the last test, or it would
// equal any filter that `cnv_nip` reduces to nothing.
bool matches(const FoundAccount& account, const QString& filter)
{
    const QString nip = cnv_nip(account.nip);
    return folded(account.opis).contains(filter) || folded(account.nazwa + ' ' + nip).contains(filter) ||
           (!nip.isEmpty() && cnv_nip(filter) == upper(nip));
}

} // namespace

QString level_prefix(int level, const Account& within)
{
    // For 201-0005-000001 the levels 1 to 4 give "", "201-", "201-0005-" and the whole number.
    constexpr std::array lengths{0, 4, 9, Account::length};
    return pad_right(within.text(), lengths[level - 1]);
}

std::vector<FoundAccount> find_accounts(const Book& book, int level, const Account& within, const QString& filter,
                                        const Progress& progress)
{
    const QString wanted = folded(filter.trimmed());
    const Transaction reading = book.read();
    std::vector<FoundAccount> found;
    int walked = 0;
    book.rows(konta)
        .prefix(level_prefix(level, within))
        .only(&Konto::konto, &Konto::opis)
        .for_each([&](const Konto& row) {
            // Counts each row walked, including those of other levels that are skipped next.
            progress(QString("Przejrzałem: %1  Znalazłem: %2").arg(++walked).arg(found.size()));
            if (!is_of_level(row.konto, level))
                return;
            const AdrKnt card = book.rows(adr_knt1).key(row.konto).first().value_or(AdrKnt());
            const QStringList names{card.nazwa_1, card.nazwa_2, card.nazwa_3, card.nazwa_4};
            FoundAccount account{row.konto, row.opis, names.join(' ').simplified(), card.nip};
            if (wanted.isEmpty() || matches(account, wanted))
                found.push_back(std::move(account));
        });
    return found;
}

} // namespace qal
