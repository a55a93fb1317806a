#pragma once

#include "platform/values/result.h"
#include "shell/tables/chart.h"

// With `deleted_lines_count`, a journal line that is marked deleted keeps its account too.

namespace qal {

class Book;

/// Whether the number has a blank in it. Such a row may be deleted whatever hangs on it, as a way of repair.
bool has_blank(const Account& account);

/// Refuses an account that has sub-accounts, or lines on it or beneath it.
Result<> check_account_removable(const Book& book, const Account& account, bool deleted_lines_count);

/// Deletes a row of the chart if it is still removable. Its contractor card stays.
Result<> remove_account(Book& book, const Konto& row, bool deleted_lines_count);
/// Deletes a row whose number has a blank in it, whatever hangs on it; any other row is refused.
Result<> remove_blank_account(Book& book, const Konto& row);

/// Deletes, with their contractor cards, the sub-accounts that have no lines on them or beneath them.
Result<> remove_idle_sub_accounts(Book& book, const Account& parent, bool deleted_lines_count);

} // namespace qal
