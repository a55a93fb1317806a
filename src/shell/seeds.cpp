/*
 * Puts into a book the rows that the program starts from, and lists the currencies on offer. Each
 * seed pairs a test with an action. The tests run first without the lock, so a book that lacks
 * nothing is not written to, and again inside the transaction, each just before its own action.
 * All the additions are committed together.
 */
#include "shell/seeds.h"

#include "shell/book.h"
#include "shell/contractor_cards.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"

namespace qal {
namespace {

bool lacks_rates(const Book& book)
{
    // Deleted rates count as well, so a book whose rates were all deleted is not given the
    // starting ones again.
    return !book.rows(TAB_KUR).with_deleted().exists();
}

void add_rates(Book& book)
{
    for (const auto& [code, rate] : {std::pair{"PLN", 1}, {"EUR", 4}, {"USD", 3}})
        book.insert(TAB_KUR, {.waluta = code, .kurs_sr = Decimal<6>::whole(rate)});
}

bool lacks_opening_symbol(const Book& book)
{
    // Deleted rows are not asked for here, so the opening balance symbol comes back after a
    // deletion.
    return !book.rows(symbole).key(opening_balance_symbol.toString()).exists();
}

void add_symbols(Book& book)
{
    // Must be read before the insert below, which would itself make the table non-empty. A book
    // with other symbols gets only the opening one.
    const bool had_any = book.rows(SYMBOLE).with_deleted().exists();
    book.insert(SYMBOLE, {.symbol = opening_balance_symbol.toString(), .nazwa = "BILANS OTWARCIA"});
    if (had_any)
        return;
    book.insert(SYMBOLE, {.symbol = "RK", .nazwa = "RAPORT KASOWY"});
    book.insert(SYMBOLE, {.symbol = "WB", .nazwa = "WYCIAG BANKOWY"});
    book.insert(SYMBOLE, {.symbol = "PK", .nazwa = "POLECENIE KSIEGOW."});
    book.insert(SYMBOLE,
                {.symbol = "FZ", .nazwa = "FAKTURA ZAKUPU", .platnosc = "1", .typ_rej = RegisterType::purchases});
    book.insert(SYMBOLE,
                {.symbol = "FS", .nazwa = "FAKTURA SPRZEDAZY", .platnosc = "1", .typ_rej = RegisterType::sales});
}

bool lacks_posting_lock(const Book& book)
{
    return !book.rows(BLOK).exists();
}

void add_posting_lock(Book& book)
{
    book.insert(BLOK, {});
}

/// Those of the cards whose `nip_0` is out of step. A first card that has one shows that the table was filled before.
std::vector<AdrKnt> unfilled_cards(const Query<AdrKnt>& cards)
{
    // An empty table has nothing to fill either.
    if (const auto first = cards.first(); !first || !first->nip_0.isEmpty())
        return {};
    return cards.filter([](const AdrKnt& card) { return !nip_in_step(card); }).all();
}

bool lacks_tax_numbers(const Book& book)
{
    // Two fields are enough for the test. Cards read this way are incomplete and must not be
    // stored.
    return !unfilled_cards(book.rows(ADR_KNT).only(&AdrKnt::nip, &AdrKnt::nip_0)).empty();
}

void fill_tax_numbers(Book& book)
{
    // Whole cards, since the card is written whole.
    for (const AdrKnt& card : unfilled_cards(book.rows(ADR_KNT)))
        store_card(book, card);
}

struct Seed {
    bool (*needed)(const Book&);
    void (*plant)(Book&);
};

constexpr Seed seeds[] = {
    {lacks_rates, add_rates},
    {lacks_tax_numbers, fill_tax_numbers},
    {lacks_opening_symbol, add_symbols},
    {lacks_posting_lock, add_posting_lock},
};

} // namespace

void seed_book(Book& book)
{
    const auto needed = [&](const Seed& seed) { return seed.needed(book); };
    if (std::ranges::none_of(seeds, needed))
        return;

    // Asked again under the lock, as another copy may be opening the same new book.
    Transaction transaction = book.write();
    for (const Seed& seed : seeds)
        if (needed(seed))
            seed.plant(book);
    transaction.commit();
}

QStringList offered_currencies(const Book& book)
{
    QStringList codes;
    // Comparing with the last code is enough while equal currencies follow one another: EUR, EUR,
    // USD adds EUR and USD once each.
    book.rows(tab_kur1).only(&TabKur::waluta).for_each([&](const TabKur& rate) {
        if (codes.isEmpty() || codes.last() != rate.waluta)
            codes << rate.waluta;
    });
    codes.prepend("PLN");
    return codes;
}

} // namespace qal
