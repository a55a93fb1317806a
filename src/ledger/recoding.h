#pragma once

#include "platform/values/code_page.h"
#include "shell/account.h"

namespace qal {

class Book;

/// Recodes the Polish letters of every descriptive text of a book that was loaded under the wrong code page.
void cnv_bazy_pl(Book& book, CodePage from, CodePage to);

/// Whether the account is the pattern or, at the pattern's level, lies below it.
bool cmp_knt(const Account& account, const Account& pattern);

} // namespace qal
