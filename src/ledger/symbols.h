#pragma once

#include "platform/values/result.h"
#include "shell/tables/documents.h"

namespace qal {

class Book;

/// The row of a document symbol; nothing when the dictionary lacks it.
std::optional<Symbol> find_symbol(const Book& book, const QString& symbol);

/// Whether a symbol's kind ties it to a VAT register, and so gives it default accounts.
bool is_register_kind(RegisterType typ_rej);

/// Leaves, of several rows with one symbol, the one stored first.
void remove_twin_symbols(Book& book);

/// Stores a symbol's name, counter, kind and accounts, and returns its row. `edited` is the row as it was shown for
/// correction; a symbol changed there is added beside it. Another row's symbol is refused.
Result<Symbol> save_symbol(Book& book, const Symbol& typed, const std::optional<Symbol>& edited);

/// Refuses the symbol that must always exist.
Result<> check_symbol_removable(const Symbol& symbol);
/// Deletes a symbol's row unless it is the one that must always exist; journal lines that use it stay as they are.
Result<> remove_symbol(Book& book, const Symbol& symbol);

} // namespace qal
