#pragma once

#include "platform/ui/grid.h"
#include "shell/book.h"
#include "shell/tables/documents.h"

namespace qal {

/// Lets the user choose among the re-posting rules of a source account, of which it offers the first 15.
std::optional<KsAut> get_ksa(const Book& book, const Account& source, const std::vector<KsAut>& rules);

/// The window `get_kat`: lets the user choose one of an account's categories of type "1" or "2", starting on the
/// first code that begins with `typed`. Gives the chosen code, or an empty one.
QString pick_category(const Book& book, const QString& type, const Account& account, const QString& typed);

/// An empty list of categories.
ui::Grid<Kategor>* category_list(const QString& name);

} // namespace qal
