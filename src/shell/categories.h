#pragma once

#include "shell/account.h"

namespace qal {

class Book;

/// The most specific mask under which KATEGOR offers categories of a type ("1" or "2") for the account; empty when
/// there is none.
QString get_kat(const Book& book, const QString& type, const Account& account);

} // namespace qal
