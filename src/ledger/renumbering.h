#pragma once

#include "ledger/journal.h"
#include "platform/values/progress.h"
#include "platform/values/result.h"

// Repairs that change journal lines in place. Whatever points at the lines follows them; the figures stay.

namespace qal {

/// Which documents of a station's month are renumbered.
enum class RenumberScope {
    all,          ///< from 1
    from_current, ///< the given document keeps its position and the later ones close up to it
};

/// Closes the gaps in the positions of the document's year, month and station.
void renumber_documents(Book& book, const JournalKey& current, RenumberScope scope);

/// Numbers a document's lines 1, 2, 3 in their present order, those marked deleted among them.
void renumber_lines(Book& book, const JournalKey& document);

/// Takes what points at a document's line of one number over to another number, which the line has been given.
void move_line_pointers(Book& book, const JournalKey& document, int from, int to);

/// Whether the lines of one account can go to the other.
Result<> check_account_move(const Book& book, const Account& source, const Account& target);

/// Moves all lines and compensating entries of an account to another one. A rebuild must follow.
Result<> move_account_lines(Book& book, const Account& source, const Account& target, const Progress& progress = {});

} // namespace qal
