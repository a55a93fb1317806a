#pragma once

#include "platform/values/result.h"
#include "shell/tables/users.h"

// The administration of a book's users. Users are never deleted, only blocked.

namespace qal {

class Book;

/// Drops a first row that has no login, which nobody could use.
void drop_nameless_user(Book& book);

/// Adds a user without a password; refuses an empty login and one that is taken.
Result<Kod> add_user(Book& book, const Kod& details);

/// Gives a user the names, numbers, rights and folders of `details`; the login and the password stay.
void edit_user(Book& book, RecordNo user, const Kod& details);

/// Lets the user choose a new password at the next login.
void clear_password(Book& book, RecordNo user);

/// Keeps the user out until the rights are edited again.
void block_user(Book& book, RecordNo user);

} // namespace qal
