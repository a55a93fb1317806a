#pragma once

#include "platform/store/query.h"
#include "shell/tables/journal.h"

namespace qal {

class Book;

/// The journal's lines on accounts that fit the mask and lack a category of that type (1 or 2), by account. Read by
/// key as far as the mask's fixed beginning allows, so the first screen comes at once on any book. Nothing for
/// another type.
std::optional<Query<Zapis>> uncategorised(const Book& book, const QString& mask, int type);

} // namespace qal
