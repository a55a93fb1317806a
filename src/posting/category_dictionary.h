#pragma once

#include "platform/values/result.h"
#include "shell/book.h"
#include "shell/tables/documents.h"

namespace qal {

/// The categories of type "1" or "2" that an account may take, by code: those of its most specific mask alone.
std::vector<Kategor> offered_categories(const Book& book, const CategoryKind& type, const Account& account);

/// The mask that covers an account and all its sub-accounts.
QString proposed_mask(const Account& account);

/// Whether a typed category may be stored.
Result<> check_category(const Kategor& category);
/// Whether the dictionary has a category of this type, mask and code.
bool category_exists(const Book& book, const Kategor& category);
/// Adds the category or, when it exists, changes its description.
void save_category(Book& book, const Kategor& category);
/// Deletes the category of this type, mask and code, if it is still there.
void remove_category(Book& book, const Kategor& category);

} // namespace qal
