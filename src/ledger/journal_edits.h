#pragma once

#include "ledger/figures.h"
#include "platform/values/result.h"
#include "shell/tables/journal.h"

// Repairs of posted lines. They change the journal alone; the ledger rebuild brings the balances into line.

namespace qal {

class Book;
struct User;

/// Appends a copy of a line, stamped with the user and the time.
void copy_line(Book& book, RecordNo recno, const User& user, DateTime now);
/// Stamps a line with the user and the time and marks it deleted.
void delete_line(Book& book, RecordNo recno, const User& user, DateTime now);
/// Sets or clears the marker of an invoice paid in instalments.
void mark_instalment(Book& book, RecordNo recno, bool instalment);

/// Writes into the line that was read as `opened` the correctable fields in which `corrected` differs from it. When the
/// symbol, the number or a date of the document has changed, every line of it takes them, with the outside identifier.
/// A changed account must be in the chart without sub-accounts.
Result<> correct_line(Book& book, const Zapis& opened, const Zapis& corrected, bool with_deleted);

/// The turnover of the document that a line belongs to.
Sides document_turnover(const Book& book, const Zapis& line, bool with_deleted);
/// Whether the first line of that document is marked deleted.
bool document_is_deleted(const Book& book, const Zapis& line, bool with_deleted);
/// Whether the deleted document of a line can be restored: not when another document now stands at its position.
Result<> check_restore(const Book& book, const Zapis& opened);
/// Marks every line of that document deleted, or takes the mark off every one, after `check_restore`.
Result<> mark_document(Book& book, const Zapis& opened, bool deleted);

/// The description of a category of type "1" or "2" on an account; empty when it has none.
QString category_description(const Book& book, const QString& type, const Account& account, const QString& code);

} // namespace qal
