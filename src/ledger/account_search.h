#pragma once

#include "platform/values/progress.h"
#include "shell/account.h"

namespace qal {

class Book;

/// An account as the picker lists it (`PL_TMP`).
struct FoundAccount {
    Account konto;
    QString opis;
    QString nazwa; ///< the four name lines of its contractor card
    QString nip;
};

/// How the numbers of a level's accounts under `within` begin, up to their own segment; level 4 is `within` alone.
QString level_prefix(int level, const Account& within);

/// The accounts of a level under `within`, in account order. A filter keeps those whose description, contractor or tax
/// number holds it, whatever the letter case and the Polish letters.
std::vector<FoundAccount> find_accounts(const Book& book, int level, const Account& within, const QString& filter,
                                        const Progress& progress = {});

} // namespace qal
