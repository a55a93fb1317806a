/*
 * Sums journal amounts by year, month, leading category and account, and beside that by synthetic
 * account. The store groups the lines first; the loop then drops the groups outside the choice and
 * adds each remaining one to both results, so the two cover the same lines.
 */
#include "reports/category_turnover.h"

#include "ledger/accounts.h"
#include "shell/account_mask.h"
#include "shell/book.h"
#include "shell/tables/journal.h"

#include <map>

namespace qal {
namespace {

constexpr int category_width = 7;

} // namespace

// The binary search needs `totals` in order of `konto`, and inserting at the place found keeps it
// so: "301" goes between "201" and "401". Start from an empty list and add only through here.
void add_to_synthetic(std::vector<SyntheticTotal>& totals, const Account& account, Side side, Amount amount)
{
    const QString synthetic = account.text().left(3);
    auto place = std::ranges::lower_bound(totals, synthetic, {}, &SyntheticTotal::konto);
    if (place == totals.end() || place->konto != synthetic)
        place = totals.insert(place, {synthetic, {}});
    place->kwota += Sides::on(side, amount);
}

QString category_caption(const QString& mask_1, const QString& mask_2)
{
    // The masks are compared as text, so only the exact mask of seven question marks counts as no
    // condition.
    if (mask_1 == no_category_mask && mask_2 == no_category_mask)
        return {};
    return "Kategorie: 1-" + mask_1 + ",  2-" + mask_2;
}

CategoryTurnover category_turnover(const Book& book, const CategoryChoice& choice)
{
    using Key = std::tuple<int, int, QString, Account>;
    // The map's key order becomes the order of the rows.
    std::map<Key, Sides> sums;
    CategoryTurnover turnover;
    const Transaction reading = book.read();
    // The store sums by everything that decides where a line counts, so the masks are tested once for each group.
    const auto groups =
        book.rows(ZAPISY)
            .where(&Zapis::rok, Is::at_least, choice.first.year)
            .where(&Zapis::rok, Is::at_most, choice.last.year)
            .group_by(&Zapis::rok, &Zapis::miesiac, &Zapis::kat_1, &Zapis::kat_2, &Zapis::konto, &Zapis::strona)
            .sum(&Zapis::kwota);
    for (const auto& [rok, miesiac, kat_1, kat_2, konto, strona, kwota] : groups) {
        const Month month{rok, miesiac};
        // The store's conditions bound only the year. For November 2023 to February 2024 it also
        // returns May 2023, which is dropped here.
        if (month < choice.first || month > choice.last)
            continue;
        if (!fits_field(kat_1, choice.mask_1, category_width) || !fits_field(kat_2, choice.mask_2, category_width))
            continue;
        const QString& leading = choice.leading == 2 ? kat_2 : kat_1;
        if (choice.skip_empty && leading.trimmed().isEmpty())
            continue;
        add_to_synthetic(turnover.synthetic, konto, strona, kwota);
        // Several groups can meet under one key, as they may differ in side or in the other
        // category: 100 on "WN" and 40 on "MA" end in one row.
        sums[{rok, miesiac, leading, konto}] += Sides::on(strona, kwota);
    }
    // Each account's name is looked up once and reused for its other months and categories.
    std::map<Account, QString> names;
    for (const auto& [key, sum] : sums) {
        const auto& [rok, miesiac, kategor, konto] = key;
        auto name = names.find(konto);
        if (name == names.end())
            name = names.emplace(konto, knt_ops(book, konto)).first;
        turnover.rows.push_back({.rok = rok,
                                 .miesiac = miesiac,
                                 .konto = konto,
                                 .opis = name->second,
                                 .kwota_wn = sum.wn,
                                 .kwota_ma = sum.ma,
                                 .kategor = kategor});
    }
    return turnover;
}

} // namespace qal
