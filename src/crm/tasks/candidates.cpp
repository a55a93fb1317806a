/*
 * Walks the chart's accounts under a group prefix and passes each with its code to a visitor.
 * crm_candidates builds a list on that walk, adding contractor cards within one read transaction,
 * and sorts it by name.
 */
#include "crm/tasks/candidates.h"

#include "settlement/crm_entries.h"
#include "shell/book.h"
#include "shell/tables/chart.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace qal {

void for_each_under_prefix(const Book& book, const QString& prefix,
                           const std::function<void(const Account& konto, const QString& opis, int kod)>& visit)
{
    // "200-0000" is searched as "200", while "200-1000" keeps all eight characters. A shorter
    // prefix is padded with blanks, which the check below rejects, so an empty setting never
    // matches the whole chart.
    const bool by_first_segment = prefix.mid(4, 4) == "0000";
    const QString compared = by_first_segment ? prefix.left(3) : prefix.leftJustified(8, ' ', true);
    if (compared.trimmed().size() < compared.size())
        return;
    book.rows(konta).prefix(compared).only(&Konto::konto, &Konto::opis).for_each([&](const Konto& account) {
        if (const int kod = contractor_number(account.konto, prefix); kod != 0)
            visit(account.konto, account.opis, kod);
    });
}

std::vector<CrmCandidate> crm_candidates(const Book& book, const QString& prefix)
{
    std::vector<CrmCandidate> found;
    const Query<AdrKnt> cards = book.rows(adr_knt1);
    const Transaction reading = cards.read();
    for_each_under_prefix(book, prefix, [&](const Account& konto, const QString& opis, int kod) {
        CrmCandidate candidate{.kod = kod, .konto = konto, .nazwa = opis.toUpper()};
        if (const auto card = cards.key(konto).first())
            candidate.names = {card->nazwa_1, card->nazwa_2, card->nazwa_3, card->nazwa_4};
        found.push_back(std::move(candidate));
    });
    // Polish collation puts "Ł" right after "L"; the stable sort keeps equal names in account
    // order.
    QCollator order{QLocale(QLocale::Polish)};
    std::ranges::stable_sort(found, [&](const CrmCandidate& left, const CrmCandidate& right) {
        return order.compare(left.nazwa, right.nazwa) < 0;
    });
    return found;
}

} // namespace qal
