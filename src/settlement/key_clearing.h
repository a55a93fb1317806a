#pragma once

#include "shell/book.h"

namespace qal {

/// Gives a journal line the key that cleared lines share, "##" / "- brak -" without a date, so that it pairs only
/// with the account's other cleared lines. No stamp is written. False when the line has gone.
bool clear_settlement_key(Book& book, RecordNo line);

} // namespace qal
