#pragma once

#include "ledger/ui/account_work.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"
#include "shell/account.h"

class QWidget;

namespace qal {

class Book;

/// Lets the user find one account of a level (1 to 3; 4 for just that account) under the upper segments of `within`.
/// The list opens on the last account whose segment begins with `typed`, below `near` or else centred.
std::optional<Account> get_konto(const Book& book, int level, const Account& within, const QString& typed,
                                 const QWidget* near = nullptr);

/// What `get_kntb` gives back.
struct ComposedAccount {
    /// The settlement key of a journal line.
    struct Key {
        QString symbol_k;
        QString dokument_k;
        Date z_dnia_k;
    };

    Account account;
    std::optional<Key> key; ///< of the entry that was double-clicked
};

/// Lets the user compose a whole account beside its journal entries, of which those of `amount` stand out.
std::optional<ComposedAccount> get_kntb(const AccountWork& work, const Account& start, Amount amount);

/// The dictionary of document symbols, standing on `current` when it has that symbol; gives the one chosen.
std::optional<QString> get_sym(Book& book, const QString& current = {});

} // namespace qal
