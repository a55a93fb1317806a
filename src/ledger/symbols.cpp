/*
 * Finds, saves and removes document symbols, and clears out rows that repeat a symbol. Each change
 * runs in one transaction, and a refused save or removal returns before anything is written.
 */
#include "ledger/symbols.h"

#include "shell/book.h"

namespace qal {

std::optional<Symbol> find_symbol(const Book& book, const QString& symbol)
{
    return book.rows(symbole).key(symbol).first();
}

bool is_register_kind(RegisterType typ_rej)
{
    return typ_rej.named().has_value();
}

void remove_twin_symbols(Book& book)
{
    Transaction transaction = book.write();
    const std::vector<Symbol> symbols = book.rows(symbole).all();
    // Relies on the tag listing equal symbols next to each other. Of A, A, A, B the first A stays,
    // as each row is compared with its neighbour, removed or not.
    for (size_t index = 1; index < symbols.size(); ++index)
        if (symbols[index].symbol == symbols[index - 1].symbol)
            book.remove(SYMBOLE, symbols[index].recno);
    transaction.commit();
}

Result<Symbol> save_symbol(Book& book, const Symbol& typed, const std::optional<Symbol>& edited)
{
    Transaction transaction = book.write();
    const auto stored = find_symbol(book, typed.symbol);
    // A row found under the typed symbol is a clash unless it is the one being edited. Past the
    // refusal, a stored row therefore implies that `edited` is set, which the counter test below
    // relies on.
    const bool taken = stored && (!edited || edited->symbol != typed.symbol);
    if (typed.symbol == opening_balance_symbol || typed.symbol.size() < 2 || typed.symbol.contains(' ') || taken)
        return nic_z_tego("Jakiś marny ten symbol dokumentu, wymyśl lepszy...", &Symbol::symbol);

    // Starting from the stored row keeps the values of fields that are not set below.
    Symbol row = stored.value_or(Symbol{.symbol = typed.symbol});
    row.nazwa = typed.nazwa;
    row.typ_rej = typed.typ_rej;
    // A counter that was not retyped may have been raised by postings since it was shown.
    if (!stored || typed.numer != edited->numer)
        row.numer = typed.numer;
    // A kind that is no register clears all five accounts, even if some were typed.
    for (const auto account :
         {&Symbol::konto_br, &Symbol::konto_nt, &Symbol::konto_vt, &Symbol::konto_pal, &Symbol::konto_knp})
        row.*account = is_register_kind(typed.typ_rej) ? typed.*account : Account();

    if (stored)
        book.update(SYMBOLE, row);
    else
        row.recno = book.insert(SYMBOLE, row);
    transaction.commit();
    return row;
}

Result<> check_symbol_removable(const Symbol& symbol)
{
    if (symbol.symbol == opening_balance_symbol)
        return nic_z_tego("Nie żartuj, symbol BO bywa potrzebny...");
    return {};
}

Result<> remove_symbol(Book& book, const Symbol& symbol)
{
    Transaction transaction = book.write();
    if (const auto removable = check_symbol_removable(symbol); !removable)
        return removable;
    book.remove(SYMBOLE, symbol.recno);
    transaction.commit();
    return {};
}

} // namespace qal
