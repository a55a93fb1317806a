/*
 * Ranks accounts by their share in the turnover of one side over a period. The query narrows the
 * journal lines by account beginning, side, year and symbol and sums them by account and month;
 * the full mask and the exact months are checked on those sums. The shares need the finished
 * total, so they are worked out in a second pass, then sorted and cut.
 */
#include "reports/ranking.h"

#include "shell/account_mask.h"
#include "shell/book.h"

namespace qal {
namespace {

/// The share of `part` in `total` in per cent, to five decimals, halves away from zero.
Decimal<5> share(Amount part, Amount total)
{
    // 128 bits hold the product even where the amount times ten million would overflow 64. For 2
    // out of 3, 20000000 / 3 gives 6666666 with rest 2; twice the rest reaches 3, so the result is
    // 66.66667. The total must not be zero.
    const __int128 scaled = __int128(part.units()) * 100 * 100000;
    const __int128 whole = total.units();
    __int128 quotient = scaled / whole;
    const __int128 rest = scaled % whole;
    if (rest != 0 && (rest < 0 ? -rest : rest) * 2 >= (whole < 0 ? -whole : whole))
        quotient += ((scaled < 0) != (whole < 0)) ? -1 : 1;
    return Decimal<5>(Number{qint64(quotient), 5});
}

QString month_text(Month month)
{
    return QString("%1.%2").arg(month.month, 2, 10, QChar(u'0')).arg(month.year);
}

} // namespace

QString RankingChoice::condition() const
{
    return "konto: " + mask + ", strona: " + side.text() + ", symbol dokumentu: " + symbol +
           ", okres: " + month_text(first) + " - " + month_text(last);
}

Result<std::vector<RankedAccount>> ranking(const Book& book, const RankingChoice& choice)
{
    if (!choice.side.known())
        return Refusal{"Zdefiniuj stronę konta do analizy...", " Za mało danych", &RankingChoice::side};

    std::vector<RankedAccount> accounts;
    {
        const Transaction reading = book.read();
        const QString beginning = fixed_beginning(choice.mask);
        Query<Zapis> lines = book.rows(zapisy3);
        if (!beginning.isEmpty())
            lines = lines.prefix(beginning);
        // A damaged side is taken where it counts in a total: any but debit is credit.
        lines = lines.where(&Zapis::strona, choice.side == Side::wn ? Is::equal : Is::other_than, Side(Side::wn))
                    .where(&Zapis::rok, Is::at_least, choice.first.year)
                    .where(&Zapis::rok, Is::at_most, choice.last.year);
        if (choice.symbol != DocumentFilter::any_symbol)
            lines = lines.where(&Zapis::symbol, choice.symbol);
        for (const auto& [konto, rok, miesiac, kwota] :
             lines.group_by(&Zapis::konto, &Zapis::rok, &Zapis::miesiac).sum(&Zapis::kwota)) {
            const Month month{rok, miesiac};
            // The query compares whole years only: for 2024-11 to 2025-02 it returns all months of
            // both years, and the ten before and ten after are dropped here.
            if (month < choice.first || month > choice.last || !test_zgod(konto, choice.mask))
                continue;
            // Only the last entry is compared, so this needs the sums of an account to arrive one
            // after another.
            if (accounts.empty() || accounts.back().konto != konto)
                accounts.push_back({konto, {}, {}});
            accounts.back().kwota += kwota;
        }
    }
    Amount total;
    for (const RankedAccount& account : accounts)
        total += account.kwota;
    // Amounts of opposite signs can also cancel to zero; returning here keeps `share` from
    // dividing by it.
    if (total == Amount())
        return Refusal{"Brak obrotów na tym koncie", choice.mask + " (" + choice.symbol + ")"};

    for (RankedAccount& account : accounts)
        account.udzial = share(account.kwota, total);
    // Equal shares come in the reverse of the account order.
    std::ranges::sort(accounts, [](const RankedAccount& a, const RankedAccount& b) {
        return a.udzial != b.udzial ? a.udzial > b.udzial : a.konto > b.konto;
    });
    size_t kept = accounts.size();
    // A position count below 1 still keeps one account, and a count beyond the list keeps them
    // all.
    if (choice.cut == RankingChoice::Cut::first)
        kept = std::min<size_t>(kept, std::max(choice.positions, 1));
    else if (choice.cut == RankingChoice::Cut::nonzero) {
        const auto zero = std::ranges::find(accounts, Decimal<5>(), &RankedAccount::udzial);
        kept = zero == accounts.end() ? kept : size_t(zero - accounts.begin()) + 1;
    }
    accounts.resize(kept);
    return accounts;
}

} // namespace qal
