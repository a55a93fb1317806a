#pragma once

#include "platform/values/code_page.h"
#include "shell/account.h"

#include <QStringList>

#include <optional>

namespace qal {

class Book;
struct AnyTable;

/// Recodes the Polish letters of every descriptive text of a book that was loaded under the wrong code page.
/// Without a target they become plain letters.
void cnv_bazy_pl(Book& book, CodePage from, std::optional<CodePage> to);

/// The names of the descriptive texts of a table that `cnv_bazy_pl` recodes; none for a table that it leaves as it is.
QStringList described_fields(const AnyTable& table);

/// The same for the console, with the code pages as two letters ("M W"); returns the line for its log.
QString recode_book(Book& book, const QString& letters);

/// Whether the account is the pattern or, at the pattern's level, lies below it.
bool cmp_knt(const Account& account, const Account& pattern);

} // namespace qal
