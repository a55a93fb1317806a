#pragma once

#include "shell/book.h"
#include "shell/tables/posting_files.h"

namespace qal {

/// The account check of every posting: whether the account refuses lines, being malformed, missing from the chart or
/// a parent of sub-accounts. It also writes: an account that takes lines gets its missing parents.
bool refuses_lines(Book& book, const Account& account);

/// The same for a row of a posting file, whose names can bring a missing account, with its contractor card, into
/// the chart, though not beneath an account that takes lines and has some. The names are taken as they are; see
/// `recode_names`.
bool refuses_lines(Book& book, const Dekret& row, DateTime now);

/// Recodes a row's names from Latin-2, in which files that do not declare their code page have them.
void recode_names(Dekret& row);

} // namespace qal
