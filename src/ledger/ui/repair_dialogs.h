#pragma once

#include "ledger/journal.h"

namespace qal {

class Book;
struct LedgerFlags;

/// Lets the user close the gaps in the positions of the document's month and station.
void renum(Book& book, const JournalKey& document);

/// Lets the user move all lines of an account to another one; true when they were moved. `edit_account` runs the
/// account editor, here on a new account; without it the dialog has no "Załóż konto".
bool dek_move(Book& book, LedgerFlags& flags, const Account& source,
              const std::function<void(const Account&)>& edit_account);

} // namespace qal
